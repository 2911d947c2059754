#include "play/wordgame/WordScene.h"

#include "engine/draw/HitArea.h"
#include "game/currency/CurrencyManager.h"
#include "game/currency/CurrencyUI.h"
#include "game/game_flow/level/HeadsUpBar.h"
#include "game/profile/Profile.h"
#include "play/UIButtonNotification.h"
#include "play/VideoCoins.h"
#include "play/hints/UIHintView.h"
#include "play/tutorials/SwipeTutorialView.h"
#include "play/tutorials/TutorialManager.h"
#include "play/wordgame/GameController.h"
#include "play/wordgame/InGameUIController.h"
#include "play/wordgame/PreviewController.h"
#include "play/wordgame/WordGameEvents.h"
#include "play/wordgame/WordViews.h"
#include "play/wordgame/hidden_words/HiddenShake_listener.h"
#include "play/wordgame/hidden_words/NewHiddenInGameButtonController.h"
#include "play/wordgame/panel/WordsPanelView.h"
#include "ui/background/BackgroundCanvas.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/FadeCanvas.h"

namespace corvel {
namespace {

// The controls are the wheel, the preview above it and three buttons to each side. Upright they lie below the words;
// wide they lie to their right, and the quests and the levels move up into the bar.

/// The share of a tall or broad window's spare room that lies below or right of the controls. The words get the rest.
constexpr float spare = 0.2F;
/// The point of the board that moves with them, from the bottom edge when upright and from the right edge when wide.
constexpr float uprightPin = spare * 1580;
constexpr float widePin = spare * 1920;

/// For a child of the board: by the height of its middle above the controls' foot, and its offset from their axis.
kit::Place UprightAt(Vec2 size, Vec2 spot) {
    return kit::At({0.5F, spare}, size, {spot.x, spot.y - uprightPin});
}

/// The same on a wide screen, where the height is measured from their middle.
kit::Place WideAt(Vec2 size, float y) {
    return kit::At({1 - spare, 0.5F}, size, {widePin - 515, y});
}

kit::Place WordsPlace() {
    kit::Place place = kit::Inset(36, 36, 0, 900 - uprightPin).Wide(kit::Inset(36, 1010 - widePin, 10, 20));
    place.upright.anchorMin.y = spare;
    if (place.wide) place.wide->anchorMax.x = 1 - spare;
    return place;
}

kit::Place PreviewPlace() {
    return UprightAt({660, 104}, {0, 782}).Wide(WideAt({600, 104}, 324));
}

/// `side` is -1 for the left and 1 for the right, and `row` counts from 0 at the top. The columns bend round the wheel.
kit::Place ButtonPlace(float side, int row, float size = hintButtonSize.x) {
    const float y = 606 - 242 * static_cast<float>(row);
    const float bulge = row == 1 ? 16 : 0;
    return kit::At({0.5F, 0}, Vec2(size), {side * (422 + bulge), y})
        .Wide(kit::At({0.5F, 0}, Vec2(size), {side * (378 + bulge), y}));
}

/// Beside the preview, or in the bar.
kit::Place CornerPlace(float side) {
    const Vec2 size{124, 124};
    return UprightAt(size, {side * 422, 790}).Wide(kit::TopLeft(size, {side < 0 ? 332 : 478, 46 - HeadsUpBar::height}));
}

UIButtonNotification& AddLight(const kit::IconButton& button) {
    auto& light = button.node.Add<UIButtonNotification>();
    light.background = button.slab.FaceShape();
    light.outline = button.slab.LipShape();
    light.animator = button.animator;
    kit::AddBump(button.animator, "HiddenCompleted", button.body, 0.6F);
    return light;
}

void SetLightColors(InGameUIController& headsUp) {
    headsUp.defaultColor = kit::cream.face;
    headsUp.outlineDefaultColor = kit::cream.lip;
    headsUp.iconDefaultColor = kit::cream.text;
    headsUp.notificationColor = kit::gold.face;
    headsUp.outlineNotificationColor = kit::gold.lip;
    headsUp.iconNotificationColor = kit::gold.text;
}

void AddCornerButtons(Node& board, InGameUIController& headsUp) {
    const auto quests = kit::AddIconButton(board, "Quests", "icon/scroll", kit::cream, CornerPlace(-1));
    quests.button.OnClick.Add(&headsUp, &InGameUIController::ShowQuestPopUp);
    headsUp.questNotifiation = AddLight(quests);
    headsUp.questNotifiation->icon = quests.icon;
    const auto levels = kit::AddIconButton(board, "Levels", "icon/list-numbers-bold", kit::cream, CornerPlace(1));
    levels.button.OnClick.Add(&headsUp, &InGameUIController::OpenLevelsMenu);
}

/// The badge counts the words that the end of the level will pay for.
void AddHiddenCount(NewHiddenInGameButtonController& hidden, Node& face) {
    hidden.myText = kit::AddBadge(face, "").label;
    hidden.UpdateText(0);
    GEvent_Data_OnHiddenAdded::RegisterListener(&hidden, [&hidden](GEvent_Data_OnHiddenAdded& /*event*/) {
        if (const auto profile = Profile::instance()) hidden.UpdateText(static_cast<int>(profile->HiddenSet.size()));
    });
}

Node& AddHiddenWordsButton(Node& controls, InGameUIController& headsUp, CurrencyUI& coins) {
    const auto book = kit::AddIconButton(controls, "HiddenWords", "emoji/open-book", kit::cream, ButtonPlace(-1, 0));
    book.button.OnClick.Add(&headsUp, &InGameUIController::OpenHidden);
    headsUp.hiddenNotification = AddLight(book);

    // On an animator of its own, whose speed the listener changes for good.
    Node& icon = book.icon.GetNode();
    auto& shaker = icon.Add<Animator>();
    kit::AddShake(shaker, "x2Shake", icon, 0.9F);
    icon.Add<HiddenShake_listener>().ShakeAnim = shaker;

    auto& hidden = book.node.Add<NewHiddenInGameButtonController>();
    hidden.moneyCur = coins;
    hidden.AnimationTarget = coins.AnimationTarget();
    AddHiddenCount(hidden, book.slab.Face());
    return book.node;
}

void AddHints(Node& controls) {
    ShakeWhenIdle(AddHintButton(controls, CurrencyManager::HINT, ButtonPlace(1, 0)));
    AddHintButton(controls, CurrencyManager::BULLSEYE, ButtonPlace(1, 1));
    AddHintButton(controls, CurrencyManager::ROCKET, ButtonPlace(1, 2));
    AddHintButton(controls, CurrencyManager::BEES, ButtonPlace(-1, 2));
}

}  // namespace

void BuildWordScene(Node& scene) {
    Node& controllers = scene.AddChild("Controllers");
    auto& level = controllers.Add<GameController>();
    auto& headsUp = controllers.Add<InGameUIController>();
    SetLightColors(headsUp);
    level.tutorialManager = controllers.Add<TutorialManager>();
    level.tutorialManager->tutorials.Set(TutorialManager::SWIPE_TUTORIAL, TutorialManager::noLevel);
    level.bgCanvas = BuildBackground(scene);

    const kit::ScreenCanvas screen = kit::AddCanvas(scene, "Level");
    level.fCanvas = screen.root.Add<FadeCanvas>();
    level.fCanvas->myCG = screen.group;
    level.title = AddLevelTitle(scene);
    const HeadsUpBar bar = AddHeadsUpBar(screen.content, level, headsUp);

    Node& board = kit::AddNode(screen.content, "Board", kit::Inset(0, 0, HeadsUpBar::height, kit::bannerHeight));
    level.canvasGroup = board.Add<OpacityGroup>();
    Node& panel = AddWordsPanel(board, WordsPlace()).GetNode();
    AddCornerButtons(board, headsUp);

    Node& controls = kit::AddNode(board, "Controls", UprightAt({1080, 880}, {0, 440}).Wide(WideAt({980, 740}, 0)));
    const WheelView wheel = AddWheel(controls, kit::Bottom({660, 660}, {0, 40}).Wide(kit::Bottom({600, 600}, {0, 24})));
    Node& hiddenWords = AddHiddenWordsButton(controls, headsUp, *bar.coins.GetNode().Get<CurrencyUI>());
    VideoCoins::Current().AddCoinButton(controls, ButtonPlace(-1, 1, 150));
    AddHints(controls);
    const PreviewController& preview = AddWordPreview(board, hiddenWords, PreviewPlace());
    AddFlyingLetters(board);
    AddPraise(board, preview, PreviewPlace());
    preview.GetNode().MoveToFront();
    AddBees(board, PreviewPlace());

    level.PlayerBlocker = kit::AddNode(screen.root, "PlayerBlocker").Add<HitArea>().GetNode();
    level.PlayerBlocker->SetActive(false);

    // The banner is hidden during the tutorial, whose speech takes its place.
    AddSwipeTutorial(scene, wheel.node, panel, wheel.shuffle,
                     kit::Bottom({1020, 132}, {0, 20}).Wide(kit::Bottom({860, 170}, {-480, 50})));
}

}  // namespace corvel
