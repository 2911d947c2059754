#include "play/corvel/CorvelTutorialsView.h"

#include "play/corvel/CorvelTutorialManager.h"
#include "ui/kit/Kit.h"
#include "ui/tutorial/TutorialView.h"

namespace corvel {
namespace {

/// The hand comes from above, since the buttons are at the bottom of the screen.
constexpr float tiltFromTheRight = 140;

/// Leaves the board as it is, since any key will do. The level's opening aims the hand.
void AddFirstLetterTutorial(Node& scene) {
    const TutorialView view(scene, "InitTutorial");
    // Wide, it lies under the keys, and leaves the quit toast room at its side.
    const kit::Place place = kit::Bottom({1000, 156}, {0, 34}).Wide(kit::Bottom({900, 150}, {470, 30}));
    view.AddSpeech("<TUTORIAL_FIRST_LETTER>", place);
    view.AddHand();
}

/// Lets nothing be touched but the button, whose press ends it.
void AddButtonTutorial(Node& scene, const std::string& alias, Node& button, const std::string& text) {
    const TutorialView view(scene, alias);
    view.AddFocus(button, Shape::round).Offset_Vector = Vec2(90);
    view.AddMask(button);
    view.AddSpeech(text, kit::Center({900, 240}, {0, -230}).Wide(kit::Center({900, 240}, {240, -190})));
    view.AddHand(button, tiltFromTheRight);
}

/// Shows a part of the board until the player goes on. `speech` is where the words go, from the middle of the screen.
void AddRemark(Node& scene, const std::string& alias, Node& subject, const std::string& text, Vec2 speech) {
    const TutorialView view(scene, alias);
    view.AddFocus(subject);
    view.AddSpeech(text, kit::Center({860, 240}, speech));
    view.AddFinishButton("<CONTINUE>", kit::Center({520, 150}, speech - Vec2(0, 240)));
}

void AddManagedTutorials(Node& scene, const CorvelLandmarks& board, Orientation orientation) {
    using Manager = CorvelTutorialManager;
    const auto alias = [orientation](const char* name) { return Manager::AliasOf(name, orientation); };
    const bool upright = orientation == Orientation::Portrait;
    const Vec2 offPictures = upright ? Vec2(0, -120) : Vec2(480, 160);
    const Vec2 offKeys = upright ? Vec2(0, 480) : Vec2(-480, 160);
    AddRemark(scene, alias(Manager::picturesTutorial), board.pictures, "<TUTORIAL_PICTURES>", offPictures);
    AddRemark(scene, alias(Manager::keysTutorial), board.keyboard, "<TUTORIAL_KEYS>", offKeys);
    AddRemark(scene, alias(Manager::hintTutorial), board.hint, "<TUTORIAL_HINTS>", offPictures);
    AddButtonTutorial(scene, alias(Manager::questTutorial), board.quests, "<TUTORIAL_QUEST>");
}

}  // namespace

void AddCorvelTutorials(Node& scene, const CorvelLandmarks& board) {
    Node& tutorials = scene.AddChild("Tutorials");
    AddFirstLetterTutorial(tutorials);
    AddButtonTutorial(tutorials, "HintTutorial", board.hint, "<TUTORIAL_FREE_HINT>");

    Node& managed = tutorials.AddChild("Managed");
    managed.Add<CorvelTutorialManager>();
    AddManagedTutorials(managed, board, Orientation::Portrait);
    AddManagedTutorials(managed, board, Orientation::Landscape);
    // The manager records them, under their plain names.
    for (Tutorial* tutorial : managed.GetAllInChildren<Tutorial>(Inactive::Include))
        tutorial->AutoMarkCompleted = false;
}

}  // namespace corvel
