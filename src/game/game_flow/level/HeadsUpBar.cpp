/*
 * Builds the row at the top of a level and the large title that announces it, and connects the
 * row's buttons to the two controllers. What they show comes from the profile and the session: the
 * tile's dots are laid out once while the row is built, and the number is written on the label's
 * first frame. The progress component is handed the fill, the dots and the colours that it works
 * with.
 */
#include "game/game_flow/level/HeadsUpBar.h"

#include <algorithm>

#include "game/currency/CurrencyUIView.h"
#include "game/game_flow/level/InGameUIController_Template.h"
#include "game/game_flow/level/LevelController.h"
#include "game/profile/Profile.h"
#include "game/profile/UIProgressionSystem.h"
#include "game/session/LevelSession.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

constexpr Color stillToDo = Color::Hex(0x8F88B8);
constexpr int mostPoints = 10;

/// Shows the number of the level that its scene opened with.
class LevelNumber : public Component {
protected:
    // Without a profile or a session the label keeps the text it was built with. Once the game is
    // beaten the session's ID no longer counts: a total of 200 shows 201, whichever level was
    // drawn.
    void OnFirstFrame() override {
        const auto profile = Profile::instance();
        const auto session = LevelController::currentSession();
        if (!profile || !session) return;
        // The random levels that follow the last one go on counting.
        const int number = profile->GameBeated() ? Profile::TotalLevelID() + 1 : session->Parameters().ID;
        GetNode().Get<LocalizationText>()->Translate(LanguageId::Unknown, {std::to_string(number)});
    }
};

/// A line with a dot for each level of the tile that can be done, and a star for the one that completes it.
void AddTileProgress(Node& pill) {
    Node& track = kit::AddPanel(pill, stillToDo, Shape::round, kit::Bottom({kit::full - 104, 9}, {0, 23})).GetNode();
    auto& progress = track.Add<UIProgressionSystem>();
    progress.levelsColors = {stillToDo, kit::gold.face, kit::gold.face};
    Shape& fill = kit::AddPanel(track, kit::gold.face, Shape::round, kit::Center({0, 9}));
    // Anchor and pivot both sit at the left end, so the fill, which starts with no width, grows to
    // the right from the start of the track.
    fill.GetNode().SetAnchor({0, 0.5F}).SetPivot({0, 0.5F});
    progress.expImage = fill;

    const Vec2 dot{22, 22};
    // Marks the start of the line. It is not among levelsPoints, so it stands for no level and
    // keeps its gold.
    kit::AddPanel(track, kit::gold.face, Shape::round, kit::At({0, 0.5F}, dot));
    const auto profile = Profile::instance();
    const int levels = profile ? profile->ExpToNextLevel() : 0;
    // With 4 levels the dots stand at 0.25, 0.5, 0.75 and 1, the last in the star's place. Above
    // ten levels, or without a profile, no dots are added and only the line, its start and the
    // star remain.
    for (int level = 1; level <= levels && levels <= mostPoints; ++level) {
        const float along = static_cast<float>(level) / static_cast<float>(levels);
        Node& point = kit::AddNode(track, "Point", kit::At({along, 0.5F}, dot));
        progress.levelsPoints.emplace_back(kit::AddPanel(point, stillToDo, Shape::round));
    }
    kit::AddPicture(track, "emoji/star", kit::At({1, 0.5F}, {38, 38}, {0, 2}));
}

Node& AddLevelPill(Node& bar) {
    const kit::Place place = kit::Top({344, 112}, {-22, 54}).Wide(kit::Top({380, 112}, {0, 54}));
    const kit::Pill pill = kit::AddPill(bar, "<LEVEL_NUMBER>", kit::ink.WithAlpha(0.88F), place, 48);
    pill.node.SetName("Level");
    pill.label.SetWraps(false);
    kit::Put(pill.label.GetNode(), kit::Inset(36, 36, 8, 44)).Add<LevelNumber>();
    AddTileProgress(pill.node);
    return pill.node;
}

}  // namespace

HeadsUpBar AddHeadsUpBar(Node& content, LevelController& level, InGameUIController_Template& headsUp) {
    Node& bar = kit::AddNode(content, "HeadsUp", kit::Top({kit::full, HeadsUpBar::height}));
    // The buttons differ in name, icon and left edge. Each is 124 wide and the second starts 146
    // after the first, which leaves a gap of 22.
    const auto addButton = [&](const char* name, std::string_view icon, float left) -> TButton& {
        return kit::AddIconButton(bar, name, icon, kit::cream, kit::TopLeft({124, 124}, {left, 46})).button;
    };
    TButton& back = addButton("Back", "icon/arrow-left-bold", kit::margin);
    TButton& settings = addButton("Settings", "icon/gear", kit::margin + 146);
    Node& pill = AddLevelPill(bar);
    TButton& coins = AddCoinCounter(bar).button;

    back.OnClick.Add(&level, &LevelController::PlayerBackToMenu);
    settings.OnClick.Add(&headsUp, &InGameUIController_Template::ShowSettings);
    coins.OnClick.Add(&headsUp, &InGameUIController_Template::OpenMarket);
    return {bar, back, settings, coins, pill};
}

Node& AddLevelTitle(Node& scene) {
    const kit::ScreenCanvas screen = kit::AddCanvas(scene, "LevelTitle", kit::layer::scene + 1);
    // Switched off while it is being built, so the title waits until someone switches its root on.
    screen.root.SetActive(false);
    kit::Slab& slab = kit::AddSlab(screen.content, kit::violet, kit::Center({680, 190}, {0, 120}), kit::corners::tile);
    LocalizationText& label = kit::AddLabel(slab.Face(), "<LEVEL_NUMBER>", 104, kit::white, kit::Inset(40, 40, 0, 0));
    label.SetWraps(false);
    label.GetNode().Add<LevelNumber>();

    // The slab has popped in by 0.22 seconds and stands still until 0.55. In the last 0.25 seconds
    // it rises by 320, shrinks to half and fades, all ending together at 0.8, when the root goes
    // off. A change to either time moves the three tracks as one.
    constexpr float leaves = 0.55F;
    constexpr float gone = 0.8F;
    auto& animator = screen.root.Add<Animator>();
    animator.AddState("pass", gone)
        .Scale(slab.GetNode(), {{0, 0.4F}, {0.22F, 1, Ease::OutBack}, {leaves, 1}, {gone, 0.5F, Ease::InQuad}})
        .Nudge(slab.GetNode(), {{leaves, {0, 0}}, {gone, {0, 320}, Ease::InQuad}})
        .Alpha(screen.group, {{0, 0}, {0.1F, 1}, {leaves, 1}, {gone, 0}})
        .OnEnd(Bind(&animator, [&root = screen.root] { root.SetActive(false); }));
    animator.StartIn("pass");
    return screen.root;
}

}  // namespace corvel
