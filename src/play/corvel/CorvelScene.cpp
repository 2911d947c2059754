/*
 * Puts together the scene of the main mode: the controllers first, then the canvas with the
 * board's parts, and last the tutorials that point at those parts. The controllers come first
 * because the bar and the buttons are wired to them as they are made. Each part has a place for an
 * upright window and another for a wide one, kept together in the small functions at the top.
 */
#include "play/corvel/CorvelScene.h"

#include "engine/draw/HitArea.h"
#include "game/game_flow/level/HeadsUpBar.h"
#include "play/VideoCoins.h"
#include "play/corvel/BoardViews.h"
#include "play/corvel/CorvelGameController.h"
#include "play/corvel/CorvelInGameUIController.h"
#include "play/corvel/CorvelTutorialsView.h"
#include "play/corvel/KeyTiles.h"
#include "play/hints/UIHint.h"
#include "play/hints/UIHintView.h"
#include "play/tutorials/TutorialManager.h"
#include "ui/background/BackgroundCanvas.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/FadeCanvas.h"

namespace corvel {
namespace {

// Upright, the parts lie one above the other and share out the height of a tall window. Wide, the pictures and the
// buttons are on the left, and the answer and the keyboard on the right.

kit::Place PicturesPlace() {
    return kit::At({0.5F, 0.75F}, {1000, 484}, {0, 72}).Wide(kit::At({0.4F, 0.6F}, {870, 420}, {-285, 34}));
}

kit::Place AnswerPlace() {
    return kit::At({0.5F, 0.36F}, {1000, 150}, {0, 262}).Wide(kit::At({0.6F, 0.6F}, {880, 140}, {280, 172}));
}

kit::Place KeyboardPlace() {
    // Has the same anchors as the answer in both layouts, so the two move together when the window
    // changes, and only their offsets keep them apart.
    return kit::At({0.5F, 0.36F}, {1000, 436}, {0, -84}).Wide(kit::At({0.6F, 0.6F}, {900, 420}, {280, -164}));
}

/// `along` goes from -1 at the left end of the row of buttons to 1 at its right.
kit::Place ButtonPlace(float along, float side) {
    // Upright, -1, 0 and 1 give offsets of -410, 0 and 410. Wide, they give -640, -285 and 70,
    // which centres the row on the pictures, whose offset there is -285 too.
    return kit::At({0.5F, 0.12F}, Vec2(side), {along * 410, -48})
        .Wide(kit::At({0.4F, 0.45F}, Vec2(side), {along * 355 - 285, -202}));
}

Node& AddQuestsButton(Node& parent, CorvelInGameUIController& headsUp) {
    const auto quests = kit::AddIconButton(parent, "Quests", "icon/scroll", kit::cream, ButtonPlace(-1, 124));
    quests.button.OnClick.Add(&headsUp, &CorvelInGameUIController::ShowQuestPopUp);
    headsUp.QuestRedLight = kit::AddBadge(quests.slab.Face(), "!").node;
    // The badge starts hidden; the heads-up controller holds it and can switch it on.
    headsUp.QuestRedLight->SetActive(false);
    return quests.node;
}

void AddLevelsButton(Node& parent, CorvelInGameUIController& headsUp) {
    const auto levels = kit::AddIconButton(parent, "Levels", "icon/list-numbers-bold", kit::cream, ButtonPlace(1, 124));
    levels.button.OnClick.Add(&headsUp, &CorvelInGameUIController::OpenLevelsMenu);
}

Node& AddHint(Node& parent) {
    // Stands at 0, the middle of the row. The node is returned so that the tutorials can point at
    // it.
    const UIHint& hint = AddHintButton(parent, "Hint", ButtonPlace(0, hintButtonSize.x));
    AddHintBlinker(*hint.myButton, *hint.HintPanelObject);
    return hint.GetNode();
}

TutorialManager& AddLevelTutorials(Node& node) {
    auto& triggers = node.Add<TutorialManager>();
    triggers.tutorials.Set(TutorialManager::INIT_TUTORIAL, 1);
    triggers.tutorials.Set("HintTutorial", TutorialManager::noLevel);
    return triggers;
}

}  // namespace

void BuildCorvelScene(Node& scene) {
    Node& controllers = scene.AddChild("Controllers");
    auto& level = controllers.Add<CorvelGameController>();
    auto& headsUp = controllers.Add<CorvelInGameUIController>();
    level.tutorialManager = AddLevelTutorials(controllers);
    level.bgCanvas = BuildBackground(scene);
    // Must be set before the answer row is built, which takes the same picture. Since the
    // controller also sends it with its events, a slot that is emptied looks as it did at the
    // start.
    level.PreviewEmptySprite = KeyTiles::Hollow(kit::ink.WithAlpha(0.35F));

    const kit::ScreenCanvas screen = kit::AddCanvas(scene, "Level");
    level.fCanvas = screen.root.Add<FadeCanvas>();
    level.fCanvas->myCG = screen.group;
    level.title = AddLevelTitle(scene);
    AddHeadsUpBar(screen.content, level, headsUp);

    // The inset keeps the board clear of the bar and of the banner.
    Node& board = kit::AddNode(screen.content, "Board", kit::Inset(0, 0, HeadsUpBar::height, kit::bannerHeight));
    // Sits on the board alone, so fading it leaves the heads-up bar, which is its sibling, as it
    // is.
    level.canvasGroup = board.Add<OpacityGroup>();
    Node& pictures = AddPictures(board, scene, PicturesPlace());
    AddAnswerRow(board, level.PreviewEmptySprite, AnswerPlace());
    Node& keyboard = AddKeyboard(board, KeyboardPlace());
    Node& quests = AddQuestsButton(board, headsUp);
    Node& hint = AddHint(board);
    // At 0.52 the offset is about 213 upright and -100 wide, which is between the hint and the
    // levels.
    VideoCoins::Current().AddCoinButton(board, ButtonPlace(0.52F, 150));
    AddLevelsButton(board, headsUp);
    AddFlyingKeys(board);

    // Added to the root and not to the board, so it does not fade with it. It stays off until
    // CheckEndGame finds a right answer and has to hold off input during the wait.
    level.PlayerBlocker = kit::AddNode(screen.root, "PlayerBlocker").Add<HitArea>().GetNode();
    level.PlayerBlocker->SetActive(false);

    // Comes last, as it needs the nodes of the four parts.
    AddCorvelTutorials(scene, {.pictures = pictures, .keyboard = keyboard, .hint = hint, .quests = quests});
}

}  // namespace corvel
