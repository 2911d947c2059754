/*
 * Checks how the background picture follows the player's rank. The fixture is itself the flow
 * port, so a test sets the rank and the loading flag, asks for a change through Reach and compares
 * sprite names with the kit's list of moods. Changes happen at once or as cross-fades, depending
 * on the view's setting.
 */
#include "engine/scene/Template.h"
#include "tests/support/FakeGameFlow.h"
#include "tests/support/ScreenTest.h"
#include "ui/FlowPort.h"
#include "ui/background/BackgroundCanvas.h"
#include "ui/background/BackgroundCanvasManager.h"
#include "ui/kit/Scenery.h"

namespace corvel {
namespace {

class Background : public ScreenTest, public FlowPort {
protected:
    Background() {
        Install(*this);
        // A new profile holds changes back, as the last test shows.
        profile.newProfile = false;
        manager = BackgroundCanvasManager::i();
        view = Instantiate(BuildBackground, Scenes::Kept());
    }

    int CurrentRank() const override { return rank; }
    bool InLoadingScreen() const override { return loading; }

    std::string Shown() const { return view->background->GetSprite()->Name(); }
    static std::string Mood(size_t index) { return Sprite::Load(kit::moods.at(index))->Name(); }

    void Reach(int newRank) {
        rank = newRank;
        view->ChangeBG();
    }

    FakeGameFlow profile;
    int rank = 1;
    bool loading = false;
    Ref<BackgroundCanvasManager> manager;
    Ref<BackgroundCanvas> view;
};

TEST_F(Background, RanksGoThroughEveryMoodInTurn) {
    view->InstantChange = true;
    // The mood is the rank less one, modulo six: rank 14 gives 13 mod 6 = 1. Rank 0 stays at mood
    // 0 instead of going negative.
    for (const auto& [reached, mood] : {std::pair{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 0}, {14, 1}, {0, 0}}) {
        Reach(reached);
        EXPECT_EQ(Shown(), Mood(mood)) << "rank " << reached;
    }
    manager->SetNextCanvas();
    Reach(2);
    EXPECT_EQ(Shown(), Mood(2));

    manager->Initialize(std::make_shared<BackgroundCanvasSettings>());
    Reach(1);
    // Rank 1 would mean mood 0, or mood 1 with the step made above, so mood 2 shows that the old
    // picture was kept.
    EXPECT_EQ(Shown(), Mood(2));
}

TEST_F(Background, CrossFadesWaitForTheLoadingScreenAndForEachOther) {
    loading = true;
    Reach(2);
    Reach(3);
    RunSeconds(3);
    EXPECT_EQ(Shown(), Mood(0));

    // A fade takes about two seconds. Both ranks asked for during loading are shown in turn, the
    // second only after the first has finished.
    loading = false;
    RunSeconds(1);
    EXPECT_NEAR(view->canvasGroupTransition->alpha, 0.5, 0.03);
    RunSeconds(1.1);
    EXPECT_EQ(Shown(), Mood(1));
    RunSeconds(2.1);
    EXPECT_EQ(Shown(), Mood(2));
    EXPECT_FALSE(view->isInTransition());
}

TEST_F(Background, SwitchedOffInMidFadeItCatchesUpOnceTheProfileIsNoLongerNew) {
    Reach(2);
    Reach(4);
    RunSeconds(1);
    view->GetNode().SetActive(false);
    // The rank changes without a call to ChangeBG, so the view has to look it up itself. Mood 2 at
    // the end belongs to this rank; the waiting change to rank 4 is gone.
    rank = 3;
    profile.newProfile = true;
    view->GetNode().SetActive(true);
    RunSeconds(3);
    EXPECT_EQ(Shown(), Mood(0));

    profile.newProfile = false;
    RunSeconds(5);
    EXPECT_EQ(Shown(), Mood(2));
}

}  // namespace
}  // namespace corvel
