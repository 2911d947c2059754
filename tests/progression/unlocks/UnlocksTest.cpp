/*
 * Checks which features a rank opens, in what order, and that a profile gets each of them once.
 * SetUp replaces the remote levels and amounts, Check runs the real check and returns the aliases
 * it granted, and the tests compare these with NextUnlock, LastUnlocked, the items held and the
 * profile's flags. A check changes the profile, so the order of the checks within a test matters.
 */
#include "core/localization/Localization.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "progression/unlocks/ProgressionManager.h"
#include "progression/unlocks/UnlockIds.h"
#include "tests/support/GameTest.h"
#include "tests/support/RemoteModels.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Unlocks : public GameTest {
protected:
    void SetUp() override {
        Launch();
        UseRemoteText("PROGRESSION", R"({"PROGLVL_ROULETTE": 3, "PROGLVL_STARTER_KIT_LEVEL": 4,
            "PROGLVL_HINT_BULLSEYE": 6, "PROGLVL_HINT_BULLSEYE_AMOUNT": 3,
            "PROGLVL_HINT_ROCKET": 5, "PROGLVL_HINT_ROCKET_AMOUNT": -2})");
        UseRemoteText("STREAK", R"({"PROGLVL_STREAK_POPUP": 5})");
    }

    static std::vector<std::string> Check(int rank) {
        std::vector<std::string> aliases;
        for (const UnlockPtr& unlock : ProgressionManager::Check(rank)) aliases.push_back(unlock->Unlock_Alias);
        return aliases;
    }
};

TEST_F(Unlocks, ComeInOrderOfRankAndPayOnce) {
    EXPECT_THAT(Check(2), IsEmpty());
    EXPECT_EQ(ProgressionManager::NextUnlock()->Unlock_Alias, "Roulette");

    static std::vector<std::string> announced;
    GEvent_Progression_Unlock::RegisterListener([](GEvent_Progression_Unlock& event) {
        // Under the feet of the check.
        UnlockIds::RegenerateUnlocks();
        // The event's unlock has to stay readable although the list it came from has just been
        // regenerated.
        announced.push_back(event.Unlock->Unlock_Alias);
    });
    EXPECT_THAT(Check(6), ElementsAre("Roulette", "Rocket", "Streak", "Bullseye"));
    EXPECT_THAT(announced, ElementsAre("Roulette", "Rocket", "Streak", "Bullseye"));
    EXPECT_EQ(ProgressionManager::NextUnlock(), nullptr);

    // Rank 0 grants nothing and leaves LastUnlocked alone, while the check at 7, which finds
    // nothing new, clears it.
    EXPECT_THAT(Check(0), IsEmpty());
    EXPECT_EQ(ProgressionManager::LastUnlocked->Unlock_Alias, "Bullseye");
    EXPECT_THAT(Check(7), IsEmpty());
    EXPECT_EQ(ProgressionManager::LastUnlocked, nullptr);
    EXPECT_EQ(Held("Bullseye"), 3);
    // The remote amount is -2, and the count stays at 0 instead of going below it.
    EXPECT_EQ(Held("Rocket"), 0);
}

TEST_F(Unlocks, WithoutWordLevelsThereIsOnlyTheRoulette) {
    Player().SetOnlyCorvelGame(true);
    EXPECT_THAT(Check(9), ElementsAre("Roulette"));
    Player().SetOnlyCorvelGame(false);
    Localization::ChangeLanguage(LanguageId::Portuguese);
    // The Roulette was granted by the first check and Portuguese holds back the rest. What is held
    // back is not used up: the German check still grants it.
    EXPECT_THAT(Check(9), IsEmpty());
    EXPECT_EQ(ProgressionManager::NextUnlock(), nullptr);
    Localization::ChangeLanguage(LanguageId::German);
    EXPECT_THAT(Check(9), ElementsAre("Rocket", "Streak", "Bullseye"));
}

TEST_F(Unlocks, FollowAProfileThatIsReplaced) {
    Check(3);
    GameFlow_Template::i()->Profile = std::make_shared<Profile>();
    EXPECT_EQ(ProgressionManager::NextUnlock()->Unlock_Alias, "Roulette");

    FeatureUnlocks::Current().UnlockWithoutItems(6);
    EXPECT_TRUE(Player().Progression().Unlock_Hint_Bullseye);
    EXPECT_EQ(Held("Bullseye"), 0);
}

TEST_F(Unlocks, TheRepairGoesByTheLevelsDone) {
    // With level 6 under way five are done, so Rocket at 5 and the starter kit at 4 are due, but
    // Bullseye at 6 is not.
    ASSERT_TRUE(GameFlow_Template::i()->CurrentSession->StartSession(6, 1, 2, false));
    ProgressionManager::FixProgression_UpdateFrom10OrLower();
    const ProgresionProfile& flags = Player().Progression();
    EXPECT_TRUE(flags.Unlock_Hint_Rocket && flags.Starter_Kit_Gotten);
    EXPECT_FALSE(flags.Unlock_Hint_Bullseye);
    EXPECT_EQ(ProgressionManager::LastUnlocked, nullptr);
}

}  // namespace
}  // namespace corvel
