/*
 * Builds the panel that opens for a tile: a sheet with the tile's number on a medal, a row for
 * level buttons and a play button. BuildTilePanel wires the clicks and gives the panel
 * BuildLevelButton as its way of making levels, so the row starts out empty. LevelRow then fits
 * the row to however many are shown.
 */
#include <algorithm>
#include <string>

#include "progression/levels_menu/panel/LevelPopUpSlate.h"
#include "progression/levels_menu/panel/PopUpPanel_MenuLevel.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

constexpr kit::Tone sandTone{kit::sand, kit::cream.lip, kit::ink};
const Vec2 levelSize{140, 196};
constexpr float levelGap = 28;
// Five buttons and their gaps take 5 * 140 + 4 * 28 = 812 units, on a sheet made 960 wide.
constexpr float levelsThatFit = 5;

/// Scales the row down for a tile with more levels than fit.
class LevelRow : public Component {
protected:
    void OnChildrenChanged() override {
        float shown = 0;
        for (const Node& level : GetNode().Children()) shown += level.IsActive() ? 1 : 0;
        // Seven active levels give a scale of 5 / 7, about 0.71. With five or fewer the maximum
        // makes it 1, so a short row is not enlarged and an empty one does not divide by zero.
        GetNode().SetScale(levelsThatFit / std::max(shown, levelsThatFit));
    }
};

LevelPopUpSlate& BuildLevelButton(Node& row) {
    // Counted before the button is added, so the first one is labelled 1, while the position it
    // reports on a click starts from 0.
    const std::string number = std::to_string(row.ChildCount() + 1);
    const kit::SlabButton button =
        kit::AddSlabButton(row, "Level" + number, sandTone, kit::Center(levelSize), kit::corners::tile);
    button.button.Animate_Disabled = true;
    button.button.sound_disabled = true;

    auto& level = button.node.Add<LevelPopUpSlate>();
    level.myButton = button.button;
    level.StarLockedImg = Sprite::Load("art/map/star_locked");
    level.StarUnlockedImg = Sprite::Load("art/map/star_open");
    level.StarBeatedImg = Sprite::Load("emoji/star");
    // The picture has no sprite until Initialize picks one of the three stars.
    level.ButtonImage = kit::AddPicture(button.slab.Face(), "", kit::Top({108, 108}, {0, 14}));
    kit::AddLabel(button.slab.Face(), number, 56, kit::ink, kit::Bottom({kit::full, 76}, {0, 2}));

    // The negative insets let the frame stand out around the button.
    Node& frame = kit::AddPanel(button.body, kit::pink.face, 46, kit::Inset(-12, -12, -12, -23)).GetNode();
    frame.SetName("Selected");
    frame.SetSiblingIndex(1);
    kit::Arrive(frame);
    level.SelectedEffect = frame;
    button.button.OnClick.Add(&level, &LevelPopUpSlate::Clicked);
    return level;
}

}  // namespace

PopUpPanel_MenuLevel& BuildTilePanel(Node& scene) {
    Node& node = scene.AddChild("TilePanel");
    const kit::Sheet sheet = kit::AddSheet(node, "Panel", "<MAP_RANK>", {{960, 820}, {}}, kit::layer::scene + 1);
    auto& panel = node.Add<PopUpPanel_MenuLevel>();
    panel.MainPopUpPanel = sheet.root;
    panel.animPanel = kit::AddAnimationPanel(sheet);

    kit::Put(sheet.title.GetNode(), kit::Inset(60, 230, 12, 12));
    const kit::Slab& medal =
        kit::AddSlab(sheet.titleSlab.Face(), kit::gold, kit::Right({164, 164}, {70, 4}), kit::corners::round);
    panel.LevelNumberText = kit::AddLabel(medal.Face(), "", 84, kit::gold.text, kit::Fill(14));
    panel.LevelNumberText->GetNode().SetName("TileNumber");
    kit::AddSentence(sheet.body, "<MAP_PICK_LEVEL>", kit::Top({kit::full, 80}, {0, 10}), 52);

    Node& row = kit::AddRow(sheet.body, levelGap, kit::Top({kit::full, levelSize.y}, {0, 140}));
    row.Add<LevelRow>();
    panel.LevelsParent = row;
    panel.makeLevel = BuildLevelButton;

    const kit::TextButton play =
        kit::AddButton(sheet.body, "Play", "<PLAY>", kit::green, kit::Bottom({560, 170}, {0, 40}));
    panel.playAnimator = play.animator;
    play.button.OnClick.Add(&panel, &PopUpPanel_MenuLevel::Play);
    sheet.close.OnClick.Add(&panel, &PopUpPanel_MenuLevel::DeactivatePopUp);
    // Hides the sheet alone. The node that carries the panel component stays active.
    sheet.root.SetActive(false);
    return panel;
}

}  // namespace corvel
