/*
 * Builds the streak popup's nodes and hands them to the fields through which StreakPopUp works
 * them. BuildStreakPopUp makes the sheet, then the track with its grid and marker, the tips, and
 * the play button. Slates are not built here: the popup gets BuildSlate as a template and calls
 * for them when it knows the schedule. It may then widen the grid beyond the track, which
 * TrackFitter answers by scaling the track down.
 */
#include "engine/layout/GridLayout.h"
#include "rewards/streak/StreakPopUp.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

// Five cells of 156 and four gaps of 12 make 828, which fits the track's width of 840.
constexpr int columns = 5;
constexpr float spacing = 12;
const Vec2 cellSize{156, 330};
constexpr float tileHeight = 140;

/// Scales the track down when a long schedule has made it wider than its room.
class TrackFitter : public Component {
public:
    Ref<GridLayout> grid;

protected:
    // Runs each frame because the popup changes the columns and cell width after this component
    // has been made.
    void OnFrame() override {
        const auto count = static_cast<float>(grid->ConstraintCount());
        // There is one gap fewer than cells. Eight cells of 150 make 8 * 162 - 12 = 1284, so a
        // track of 840 is scaled to about 0.65; five of 156 make 828 and stay at 1. Steps and
        // marker are both under the track, so they shrink together.
        const float width = count * (grid->CellSize().x + spacing) - spacing;
        GetNode().SetScale(std::min(1.0F, GetNode().Size().x / width));
    }
};

// The slates' tiles and the marker's two faces share this place, so a marker set on a slate's
// position covers its tile.
kit::Place TilePlace() {
    return kit::Bottom({kit::full, tileHeight});
}

Text& AddBeeCount(Node& parent, const kit::Place& place) {
    Node& node = kit::AddNode(parent, "Bees", place);
    kit::AddPicture(node, "emoji/honeybee");
    // Large enough to read after the badge has shrunk to rest.
    return kit::AddPill(node, "", kit::pink.face, kit::At({0.5F, 0}, {96, 64}, {0, -10}), 48).label;
}

void AddBeeBadge(Node& parent, StreakSlate& slate) {
    Node& badge = kit::AddNode(parent, "Badge", kit::Top({110, 110}, {0, 20}));
    Image& rays = kit::AddRays(badge, kit::Center({210, 210}));
    slate.amountOfBeesText = AddBeeCount(badge, kit::Fill());

    constexpr float small = 0.85F;
    constexpr float large = 1.15F;
    // "idle" and "lit" are the still ends of the two moving states, so that going from one to
    // another starts from the look already shown.
    auto& animator = badge.Add<Animator>();
    animator.AddState("idle").Scale(badge, small, small).Alpha(rays, 0, 0);
    animator.AddState("lit").Scale(badge, large, large).Alpha(rays, 1, 1);
    animator.AddState("light", 0.35F).Scale(badge, small, large, Ease::OutBack).Alpha(rays, 0, 1);
    animator.AddState("dim", 0.2F).Scale(badge, large, small).Alpha(rays, 1, 0);
    // With both flags set, the conditions of both transitions hold, so the one to "lit" is added
    // first. "dim" counts as off too, and its badge can be lit again.
    for (const char* off : {"idle", "dim"}) {
        animator.AddTransition(off, "lit").When("active").When("instant");
        animator.AddTransition(off, "light").When("active");
    }
    // Nothing leads back to "idle", as the end of "dim" looks the same.
    for (const char* on : {"lit", "light"}) animator.AddTransition(on, "dim").When("active", false);
    slate.BeeAnimator = animator.StartIn("idle");
}

StreakSlate& BuildSlate(Node& parent) {
    Node& node = parent.AddChild("Step");
    auto& slate = node.Add<StreakSlate>();
    Node& tile = kit::AddNode(node, "Tile", TilePlace());
    // Three backgrounds and three captions lie over each other, and StreakSlate::UpdateUI shows
    // one of each. The last step's caption is a picture, so it has no number to set.
    slate.FirstBG = kit::AddPanel(tile, kit::sand, 34).GetNode();
    slate.NormalBG = kit::AddPanel(tile, kit::sand, 34).GetNode();
    slate.LastBG = kit::AddPanel(tile, kit::gold.face.WithAlpha(0.45F), 34).GetNode();
    slate.FirstText = kit::AddLabel(tile, "", 72, kit::softInk);
    slate.NormalText = kit::AddLabel(tile, "", 72, kit::softInk);
    slate.LastText = kit::AddPicture(tile, "emoji/crown", kit::Center({96, 96})).GetNode();
    AddBeeBadge(node, slate);
    return slate;
}

void AddMarker(Node& track, StreakPopUp& screen) {
    Node& marker = kit::AddNode(track, "Marker", kit::Center(cellSize));
    screen.MovingThingRT = marker;
    // The two faces lie in the same place, and SetThing shows one: a number, or the crown on the
    // last step.
    const kit::Slab& normal = kit::AddSlab(marker, kit::orange, TilePlace(), kit::corners::tile);
    screen.ThingNormalGO = normal.GetNode();
    screen.ThingText = kit::AddLabel(normal.Face(), "", 88, kit::white);
    const kit::Slab& last = kit::AddSlab(marker, kit::violet, TilePlace(), kit::corners::tile);
    screen.ThingLastGO = last.GetNode();
    kit::AddPicture(last.Face(), "emoji/crown", kit::Center({112, 112}));

    screen.ThingMoveTime = 0.3F;
    screen.ThingMoveCurve = Ease::InOutCubic;
    // The marker widens to 1.35 halfway through its move and is back at 1 on arrival; only its
    // width follows this curve.
    screen.ThingMoveCurve_Scale = {{0, 1}, {0.5F, 1.35F, Ease::InOutSine}, {1, 1, Ease::InOutSine}};
}

void AddTrack(Node& parent, StreakPopUp& screen, const kit::Place& place) {
    Node& track = kit::AddNode(parent, "Track", place);
    screen.CloneTo = kit::AddNode(track, "Steps");
    screen.OriginalSlate = BuildSlate;
    screen.SlateGrid = screen.CloneTo->Add<GridLayout>(cellSize, Vec2(spacing, 0));
    // The first child goes to the right end, which is why the popup adds the last step first.
    screen.SlateGrid->SetStart(Corner::UpperRight, Axis::Horizontal)
        .SetConstraint(GridConstraint::FixedColumnCount, columns);
    // ReworkSlateGrid computes from these values and not from the grid's present ones, so opening
    // the popup again does not shrink the cells twice.
    screen.SlateGrid_OriginalCellSize = cellSize;
    screen.SlateGrid_OriginalSpacing = spacing;
    screen.SlateGrid_OriginalColumnRestrain = columns;
    track.Add<TrackFitter>().grid = screen.SlateGrid;
    AddMarker(track, screen);
}

void AddTips(Node& parent, StreakPopUp& screen, const kit::Place& place) {
    Node& panel = kit::AddPanel(parent, kit::sand, 44, place).GetNode();
    // All three lines fill the same panel; SetThing keeps exactly one of them active.
    const auto addLine = [&](const char* name) -> Node& {
        Node& line = kit::AddNode(panel, name);
        kit::Arrive(line, kit::Entrance::Fade);
        return line;
    };
    // The picture ends at 36 + 124 = 160 from the left, so the sentences beside it start at 180.
    // The bees of the first tip mirror this on the right.
    const kit::Place picture = kit::Left({124, 124}, {36, 0});

    screen.TipGO = addLine("Tip");
    screen.TipText = kit::AddSentence(*screen.TipGO, "", kit::Inset(32, 180, 16, 16), 46, kit::ink);
    screen.TipBeeAmountText = AddBeeCount(*screen.TipGO, kit::Right({116, 116}, {40, 16}));

    screen.MaxTipGO = addLine("MaxTip");
    kit::AddPicture(*screen.MaxTipGO, "emoji/fire", picture);
    kit::AddSentence(*screen.MaxTipGO, "<STREAK_MAX>", kit::Inset(180, 32, 16, 16), 46, kit::ink);

    screen.BoosterActiveGO = addLine("BoostTip");
    kit::AddPicture(*screen.BoosterActiveGO, "emoji/high-voltage", picture);
    kit::AddSentence(*screen.BoosterActiveGO, "<STREAK_BOOST>", kit::Inset(180, 32, 20, 110), 46, kit::ink);
    screen.TimeTipText = kit::AddLabel(*screen.BoosterActiveGO, "", 68, kit::violet.face, kit::Inset(180, 32, 96, 16));
}

void AddPlayButton(Node& parent, StreakPopUp& screen, const kit::Place& place) {
    Node& area = kit::AddNode(parent, "ButtonArea", place);
    TButton& play = kit::AddButton(area, "Play", "<PLAY>", kit::green, kit::Center({520, 150})).button;
    play.OnClick.Add(&screen, &StreakPopUp::PlayClicked);
    // Keeps the button out of sight until ShowButton plays the "enter" clip.
    Animator& animator = kit::Arrive(area).StartIn("hidden");
    screen.ButtonAnimPanel = area.Add<Template_Animation_UIPanel>();
    // Both clips must exist under these names, since the results are dereferenced unchecked.
    screen.ButtonAnimPanel->UseClips(*animator.FindClip("enter"), *animator.FindClip("exit"));
}

}  // namespace

StreakPopUp& BuildStreakPopUp(Node& parent) {
    const kit::Sheet sheet = kit::AddSheet(parent, "StreakPopUp", "<STREAK_TITLE>", {{940, 1160}, Vec2(1640, 730)});
    sheet.close.GetNode().SetActive(false);
    auto& screen = sheet.root.Add<StreakPopUp>();
    screen.UIAnimPanel = kit::AddAnimationPanel(sheet);

    kit::AddSentence(sheet.body, "<STREAK_TEXT>", kit::Top({kit::full, 130}).Wide(kit::Top({kit::full, 110})));
    // Each part has a place for the tall sheet and, through `Wide`, one for the wide sheet. There
    // the track takes 840 on the left, and tips and button share a column of 650 on the right.
    AddTrack(sheet.body, screen, kit::Top({840, cellSize.y}, {0, 180}).Wide(kit::Left({840, cellSize.y}, {0, -40})));
    AddTips(sheet.body, screen, kit::Top({kit::full, 210}, {0, 566}).Wide(kit::TopRight({650, 210}, {0, 140})));
    AddPlayButton(sheet.body, screen, kit::Bottom({520, 150}, {0, 16}).Wide(kit::BottomRight({650, 150}, {0, 16})));
    return screen;
}

}  // namespace corvel
