/*
 * Checks when the tutorial manager starts a tutorial for a level and when it answers its caller
 * instead. The fixture registers aliases with the manager and builds matching tutorials below its
 * node, then passes the current level to the check and collects the callback's answers. The hint
 * tutorial has its own path: the check merely begins a wait for idle time, which other tutorials,
 * hints and a win affect.
 */
#include "game/game_flow/GameFlowEvents.h"
#include "play/tutorials/TutorialManager.h"
#include "tests/play/WordLevelTest.h"
#include "ui/tutorial/TutorialView.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LevelTutorials : public WordLevelTest {
protected:
    void SetUp() override {
        Launch();
        Player().Progression().Starter_Kit_Gotten = true;
        StartLevel({"PLANET", "PLANT", "LATE", "TEA"});
        manager = Scenes::AddNode("Tutorials").Add<TutorialManager>();
    }

    Tutorial& Add(const std::string& alias, int level = TutorialManager::noLevel) {
        manager->tutorials.Set(alias, level);
        return Instantiate(
            [&](Node& parent) -> Tutorial& {
                const TutorialView view(parent, alias);
                view.AddFocus();
                return view.tutorial;
            },
            manager->GetNode());
    }

    void Check() {
        manager->CheckTutorials({.LevelID = Session().Parameters().ID,
                                 .Callback = [this](bool happened, int /*id*/) { answers.push_back(happened); }});
    }

    Ref<TutorialManager> manager;
    std::vector<bool> answers;
};

TEST_F(LevelTutorials, TheCheckReportsUnlessItStartsOne) {
    // This alias is registered without a tutorial being built for it, and the check has to pass
    // over it.
    manager->tutorials.Set("Unregistered", 14);
    Add("OtherLevel", 15);
    Add("Completed", 14).MarkTutorialAsCompleted();
    const Tutorial& swipe = Add("SwipeTutorial");
    Check();
    Check();
    // Neither check starts a tutorial, yet the first answers false and the repeated one true.
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_FALSE(Tutorial::IsAnyTutorialActive());

    answers.clear();
    // The swipe tutorial stayed away from the level of four words but starts with three, and then
    // the callback is not called.
    StartLevel({"PLANET", "PLANT", "LATE"});
    Check();
    EXPECT_TRUE(swipe.isActive());
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(LevelTutorials, TheHintTutorialWaitsForIdleTimeAndForOtherTutorials) {
    const Tutorial& hint = Add("HintTutorial");
    Tutorial& other = Add("Other");
    Check();
    // The tutorial is due after about 15 idle seconds. This stops just short of that, so the other
    // tutorial is active when the time comes.
    RunSeconds(14.5);
    other.StartTutorial();
    RunSeconds(5);
    EXPECT_FALSE(hint.isActive());

    other.FinishTutorial();
    RunSeconds(2);
    EXPECT_TRUE(hint.isActive());
}

TEST_F(LevelTutorials, TheHintTutorialStaysAwayAfterAHintAndAfterAWin) {
    const Tutorial& hint = Add("HintTutorial");
    Check();
    Session().GiveHint("Hint");
    RunSeconds(20);
    EXPECT_FALSE(hint.isActive());

    // The win comes before the tutorial is due, or when it is showing already.
    for (const float idle : {5.0F, 17.0F}) {
        // Each round subscribes afresh, because the hint above or the previous win has ended the
        // earlier wait.
        manager->Subscribe_HintTutorial();
        RunSeconds(idle);
        EXPECT_EQ(hint.isActive(), idle > 15);
        GEvent_Controller_LevelFinishedCalled{}.FireEvent();
        RunSeconds(20);
        EXPECT_FALSE(hint.isActive());
    }
    // A win takes the showing tutorial away without marking it as completed.
    EXPECT_FALSE(Player().IsTutorialCompleted("HintTutorial"));
}

}  // namespace
}  // namespace corvel
