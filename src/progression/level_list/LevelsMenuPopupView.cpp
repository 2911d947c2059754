/*
 * Builds the level list's sheet and wires it to the popup: the rows' templates, the page buttons,
 * the settings, the coin counter and the close button. The row builders are handed to the factory,
 * keyed by state, and the popup has rows made from them whenever it fills a page. A builder leaves
 * the number empty and, where the row has dots, puts in the most it can show; the slate's
 * Initialize later writes the number and hides the spare dots. Sizes and places come in two sets,
 * upright and wide.
 */
#include "engine/draw/HitArea.h"
#include "engine/layout/GridLayout.h"
#include "game/currency/CurrencyUIView.h"
#include "progression/level_list/LevelsMenuPopup.h"
#include "progression/level_list/LevelsMenuSlates.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

// A tile with more levels than this still shows ten dots; for one with 4 levels, the slate
// switches the other six off.
constexpr int mostPoints = 10;
constexpr float rowCorners = 48;
/// Where the middle of a row begins, after its number, and ends, before its mark.
constexpr float middleLeft = 156;
constexpr float middleRight = 124;

Node& AddRowPanel(Node& parent, const char* name, Color color) {
    Node& row = kit::AddPanel(parent, color, rowCorners).GetNode();
    row.SetName(name);
    return row;
}

/// As on the map, a tile is a round slab.
Text& AddNumber(Node& row, const kit::Tone& tone) {
    const kit::Slab& disc = kit::AddSlab(row, tone, kit::Left({104, 104}, {24, 4}), kit::corners::round);
    Text& number = kit::AddLabel(disc.Face(), "", 54, tone.text, kit::Fill(10));
    number.SetWraps(false);
    return number;
}

LevelsMenuSlateUI& BuildCompletedRow(Node& parent) {
    Node& row = AddRowPanel(parent, "Completed", kit::sand);
    auto& slate = row.Add<LevelsMenuSlateCompleted>();
    slate.levelText = AddNumber(row, kit::gold);
    kit::AddLabel(row, "<TILE_COMPLETED>", 50, kit::ink, kit::Inset(middleLeft, middleRight, 12, 12))
        .SetAlignment(Alignment::MiddleLeft);
    kit::AddPicture(row, "emoji/star", kit::Right({84, 84}, {28, 0}));
    return slate;
}

LevelsMenuSlateUI& BuildLockedRow(Node& parent) {
    Node& row = AddRowPanel(parent, "Locked", kit::sand.WithAlpha(0.55F));
    auto& slate = row.Add<LevelsMenuSlateLocked>();
    slate.levelText = AddNumber(row, kit::locked);
    Node& points = kit::AddRow(row, 10, kit::Inset(middleLeft, middleRight, 0, 0));
    for (int i = 0; i < mostPoints; ++i) {
        slate.lockedLevelsPoints.emplace_back(
            kit::AddPanel(points, kit::locked.face, Shape::round, kit::Center({28, 28})));
    }
    kit::AddPicture(row, "icon/lock", kit::Right({60, 60}, {40, 0}), kit::locked.lip);
    return slate;
}

LevelsMenuSlateUI& BuildCurrentRow(Node& parent) {
    const kit::SlabButton row = kit::AddSlabButton(parent, "Current", kit::green, kit::Fill());
    // The lip hangs below the slab, and would crowd the next row.
    kit::Put(row.body, kit::Inset(0, 0, 0, 10));
    Node& face = row.slab.Face();
    auto& slate = row.node.Add<LevelsMenuSlateCurrent>();
    // The slate's OnCreate subscribes to this button, so it must be set before that runs.
    slate.button = row.button;
    slate.levelText = AddNumber(face, kit::cream);
    // The order matters, as the slate picks by index: 0 for not done, 1 for done, 2 for done last.
    slate.currentLevelsColors = {kit::green.lip, kit::gold.face, kit::white};

    // The right inset comes to 160, against 124 in the other rows, because the star sits on the
    // end of the track and the play icon lies beyond it.
    Node& middle = kit::AddNode(face, "Progress", kit::Inset(middleLeft, middleRight + 36, 0, 0));
    Node& track = kit::AddPanel(middle, kit::green.lip, Shape::round, kit::Center({kit::full, 16})).GetNode();
    slate.currentSlateBar = kit::AddPanel(track, kit::gold.face, Shape::round);
    for (int i = 0; i < mostPoints; ++i) {
        // The slate moves and switches the holder but colours the dot inside it. Each dot needs a
        // holder of its own: without one, the slate would set its anchor on the shared track.
        Node& holder = kit::AddNode(track, "Point", kit::Center({36, 36}));
        slate.currentLevelsPoints.emplace_back(kit::AddPanel(holder, kit::green.lip, Shape::round));
    }
    kit::AddPicture(track, "emoji/star", kit::At({1, 0.5F}, {68, 68}, {0, 3}));
    kit::AddPicture(face, "icon/play", kit::Right({64, 64}, {36, 0}));
    return slate;
}

/// One column upright, and two on a wide screen.
LevelsMenuFactory& AddRows(Node& body) {
    Node& rows = kit::AddNode(body, "Rows", kit::Inset(0, 0, 0, 170).Wide(kit::Fill()));
    auto& grid = rows.Add<GridLayout>(Vec2(0), Vec2(24));
    grid.SetStart(Corner::UpperLeft, Axis::Vertical);
    // Cells fill downwards. Upright, six fixed rows make a single column; wide, 6 / 2 = 3 rows put
    // the first three tiles of a page on the left and the other three on the right.
    kit::Arrange(rows, [&grid](bool wide) {
        grid.SetCellSize(wide ? Vec2(638, 156) : Vec2(820, 144));
        grid.SetConstraint(GridConstraint::FixedRowCount, LevelsMenuPopup::ELEMENTS_PER_PAGE / (wide ? 2 : 1));
    });

    auto& factory = rows.Add<LevelsMenuFactory>();
    factory.parent = rows;
    factory.templates = {{LevelsMenuSlateState::LOCKED, BuildLockedRow},
                         {LevelsMenuSlateState::COMPLETED, BuildCompletedRow},
                         {LevelsMenuSlateState::CURRENT, BuildCurrentRow}};
    return factory;
}

/// `side` is -1 for the left one and 1 for the right: under the rows, or beside a wide sheet.
TButton& AddPageButton(Node& sheet, const char* name, std::string_view icon, float side) {
    // On a wide screen the button's centre is 800 from the middle and its inner edge 800 - 62 =
    // 738, which clears the sheet's half width of 700. Upright, the pair stands 220 apart, centre
    // to centre.
    const Vec2 size{124, 124};
    const kit::Place place = kit::Bottom(size, {side * 110, 64}).Wide(kit::Center(size, {side * 800, 0}));
    // Its socket keeps the pair in balance on the first and the last page.
    Node& socket = kit::AddPanel(sheet, kit::cream.lip.WithAlpha(0.3F), Shape::round, place).GetNode();
    kit::AddPicture(socket, icon, kit::Center({64, 64}), kit::cream.lip);
    return kit::AddIconButton(sheet, name, icon, kit::blue, place).button;
}

}  // namespace

LevelsMenuPopup& BuildLevelsMenuPopup(Node& parent) {
    const kit::Sheet sheet = kit::AddSheet(parent, "LevelsMenuPopUp", "<LEVEL_LIST>", {{920, 1330}, Vec2(1400, 690)});
    auto& screen = sheet.root.Add<LevelsMenuPopup>();
    screen.AndroidBackClosable = true;
    // The sheet's own group belongs to its animator.
    screen.opacity = sheet.root.Add<OpacityGroup>();
    screen.animator = sheet.animator;
    screen.levelsMenuSlateFactory = AddRows(sheet.body);
    screen.closeButton = sheet.close;
    // The popup's OnCreate subscribes to both page buttons, so they must be set by the time it
    // runs.
    screen.previousButton = AddPageButton(sheet.panel, "Previous", "icon/caret-left-bold", -1);
    screen.nextButton = AddPageButton(sheet.panel, "Next", "icon/caret-right-bold", 1);
    sheet.close.OnClick.Add(&screen, &LevelsMenuPopup::ClosePopUp);

    kit::AddIconButton(sheet.content, "Settings", "icon/gear", kit::cream, kit::TopLeft({124, 124}, {kit::margin, 46}))
        .button.OnClick.Add(&screen, &LevelsMenuPopup::ShowSettings);
    AddCoinCounter(sheet.content).button.OnClick.Add(&screen, &LevelsMenuPopup::ShowMarket);
    screen.blocker = kit::AddNode(sheet.root, "Blocker").Add<HitArea>().GetNode();
    return screen;
}

}  // namespace corvel
