/*
 * Exercises the hint buttons against a level in progress: what a use reveals, what it costs, and
 * when a button is hidden, on sale, cooling down or shaking. The fixture sets up the session,
 * unlocks and wallet before it builds the buttons, then the tests compare revealed letters and
 * coins after each use. Sale settings come from remote text and depend on the game clock, so tests
 * of the rotation set both. The bullseye differs from the other hints in that a press merely
 * starts picking, and the letter event that follows does the charging.
 */
#include "core/time_system/TimeSystem.h"
#include "engine/animation/Animator.h"
#include "engine/device/Settings.h"
#include "play/PlayEvents.h"
#include "play/hints/HintBehaviour_BullseyeHint.h"
#include "play/hints/RotatoryHintManager.h"
#include "play/hints/UIHintView.h"
#include "play/wordgame/WordGameEvents.h"
#include "tests/play/WordLevelTest.h"
#include "tests/support/RemoteModels.h"
#include "ui/kit/Kit.h"
#include "ui/tutorial/TutorialView.h"

namespace corvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class HintButtons : public WordLevelTest {
protected:
    void SetUp() override {
        Launch();
        StartLevel({"PLANET", "PLANT", "LATE"});
        Player().Progression().Starter_Kit_Gotten = true;
        Player().Progression().Unlock_Hint_Rocket = true;
        Player().Progression().Unlock_Hint_Bullseye = true;
        Hold("Money", 200);
        Rotate("{}");

        kit::AddPanel(Root(), kit::violet.face, 0);
        hint = Add("Hint", -360);
        bullseye = Add("Bullseye", -120);
        rocket = Add("Rocket", 120);
        bees = Add("Bees", 360);
        // Takes the place of the level scene for the plain hint: it reveals one letter and reports
        // success through the callback. The button itself is the listener's owner.
        GEvent_UseHint::RegisterListener(&*hint, [](GEvent_UseHint& event) {
            Session().GiveHint("Hint");
            Call(event.callback, true);
        });
        Settle();
    }

    UIHint& Add(const std::string& type, float x) {
        return Instantiate(
            [&](Node& parent) -> UIHint& { return AddHintButton(parent, type, kit::Center(hintButtonSize, {x, 0})); },
            Root());
    }

    /// Starts the sale afresh with these settings.
    static void Rotate(const std::string& settings) {
        UseRemoteText("ROTATORY", settings);
        Player().RotatoryResetTime = {};
        RotatoryHintManager::Initialize();
    }

    static void MoveClockTo(const std::string& time) {
        Settings::Set("time.now", time);
        TimeSystem::i()->DoUpdateNow(true);
        Settle();
    }

    void Use(const std::string& type) {
        Tap(type);
        RunSeconds(1);
    }

    // Fires the event that a tapped cell of the words panel raises, since this fixture builds no
    // panel.
    static void Pick(size_t word, size_t position) {
        GEvent_Bullseye_LetterSelected{.Data = Session().Words()[word].Letters()[position]}.FireEvent();
    }

    static int Revealed() {
        int count = 0;
        for (const WordData& word : Session().Words()) {
            // Counts every state other than Hidden, so found letters would count as well as hinted
            // ones.
            for (const LetterData& letter : word.Letters()) count += letter.State() != LetterState::Hidden;
        }
        return count;
    }

    Ref<UIHint> hint, bullseye, rocket, bees;
};

// A rocket reveals three letters and costs 90 coins. The first use takes the owned rocket and
// leaves the coins alone, the second takes all 90 coins, and the third can be paid neither way, so
// it reveals nothing and opens the offer.
TEST_F(HintButtons, SpendsWhatIsOwnedThenCoinsThenOffersMore) {
    Hold("Rocket", 1);
    Hold("Money", 90);
    Use("Rocket");
    EXPECT_EQ(std::tuple(Revealed(), Held("Rocket"), Coins()), std::tuple(3, 0, 90));
    Use("Rocket");
    EXPECT_EQ(std::tuple(Revealed(), Held("Rocket"), Coins()), std::tuple(6, 0, 0));
    Use("Rocket");
    EXPECT_EQ(Revealed(), 6);
    EXPECT_TRUE(IsOpen("CurrencyAdsPopUp"));
}

TEST_F(HintButtons, TheCooldownEndsWhenTheButtonIsSwitchedOff) {
    hint->Hint();
    // This call falls within the cooldown begun by the one before, so it neither reveals nor
    // charges.
    hint->Hint();
    EXPECT_EQ(Revealed(), 1);

    // Switching the node off ends the cooldown at once. The next hint goes through, making two
    // letters at 25 coins each: 200 - 50 = 150.
    hint->GetNode().SetActive(false);
    hint->GetNode().SetActive(true);
    hint->Hint();
    EXPECT_EQ(std::tuple(Revealed(), Coins()), std::tuple(2, 150));
}

TEST_F(HintButtons, TheTutorialGivesOneFreeLetterHoweverOftenItIsTapped) {
    Tutorial& tutorial = Instantiate(
        [this](Node& parent) -> Tutorial& {
            const TutorialView view(parent, "HintTutorial");
            view.AddFocus(hint->GetNode());
            return view.tutorial;
        },
        Scenes::AddNode("Tutorials"));
    tutorial.StartTutorial();
    Settle();

    // Calling Hint directly bypasses touch input, so the tutorial's focus cannot block these calls
    // by covering the buttons. The rocket must still do nothing, and the second tap must not give
    // another letter.
    rocket->Hint();
    hint->Hint();
    hint->Hint();
    Settle();
    EXPECT_EQ(std::tuple(Revealed(), Coins()), std::tuple(1, 200));
    EXPECT_TRUE(Player().IsTutorialCompleted("HintTutorial"));
}

TEST_F(HintButtons, TheSaleChargesWhatItShowsUntilItsUsesRunOutAndReturnsWithTheNextWindow) {
    MoveClockTo("2031-03-11T12:10:00Z");
    Rotate(R"({"hintsRotation": ["Hint"], "hintDiscount": 0.3, "amountOfHintsPerRotation": 2})");
    Hold("Rocket", 12);
    Player().Progression().Unlock_Hint_Bullseye = false;
    Player().Progression().Bees_Found = true;
    UIHint::ForceUpdateAllInstance();
    Settle();
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"17", "-30%", "12"}));
    EXPECT_FALSE(bullseye->HintPanelObject->IsActive());
    Shot("hint_buttons");

    // A 30% discount on 25 coins gives 17.5, charged as 17. The two sale uses lead from 200 to 183
    // and 166, and the third pays the full 25, leaving 141.
    for (const int left : {183, 166, 141}) {
        Use("Hint");
        EXPECT_EQ(Coins(), left);
    }
    EXPECT_THAT(Texts(), Not(Contains("-30%")));

    // The new window brings the sale back together with its allowance of uses, although the last
    // one had used it up.
    MoveClockTo("2031-03-11T15:00:05Z");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"17", "-30%"}));
}

TEST_F(HintButtons, TheRotationFollowsOneGridFromItsOrigin) {
    // Slots are counted from midnight on 2020-10-11 and the slot number modulo three picks the
    // hint. With 5 hours, 49 hours have passed: slot 9 began at hour 45, which is 21:00 the next
    // day, and 9 % 3 = 0 gives Hint. A period of 0 acts as one hour. The last period is longer
    // than the time elapsed, so slot 0 still runs, even though three such periods exceed 32 bits.
    const struct {
        int hours;
        const char* now;
        const char* onSale;
        const char* since;
    } cases[] = {
        {3, "2020-10-11T04:30:00Z", "Rocket", "2020-10-11T03:00:00"},
        {3, "2020-10-11T09:00:00Z", "Hint", "2020-10-11T09:00:00"},
        {5, "2020-10-13T01:00:00Z", "Hint", "2020-10-12T21:00:00"},
        {0, "2020-10-12T02:59:00Z", "Bullseye", "2020-10-12T02:00:00"},
        {1431655766, "2030-01-01T00:00:00Z", "Hint", "2020-10-11T00:00:00"},
    };
    for (const auto& [hours, now, onSale, since] : cases) {
        MoveClockTo(now);
        Rotate(R"({"hintsRotation": ["Hint", "Rocket", "Bullseye"], "hoursToRotate": )" + std::to_string(hours) + "}");
        EXPECT_EQ(RotatoryHintManager::GetCurrentRotateHint(), onSale) << now;
        EXPECT_THAT(RotatoryHintManager::LastReset().ToIso(), HasSubstr(since));
    }

    UseRemoteText("ROTATORY", "{}");
    EXPECT_EQ(RotatoryHintManager::GetCurrentRotateHint(), "");
    EXPECT_FALSE(RotatoryHintManager::IsCurrentRotateHintAvalaible());
}

TEST_F(HintButtons, HalfPriceUsesAreCountedDown) {
    Player().hintSalesCounter = 1;
    Use("Hint");
    Use("Hint");
    // Half of 25 is charged as 12. The counter held a single use, so the second hint costs the
    // full price.
    EXPECT_EQ(Coins(), 200 - 12 - 25);
}

TEST_F(HintButtons, AHintWithoutAPriceIsReportedAndFree) {
    // No price exists under this type, so the lookup falls back to 0 and leaves one report.
    bees->Type = "Unpriced";
    EXPECT_EQ(bees->MoneyCost(), 0);
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("UIHint: Error when reaching for Unpriced Cost")));
}

TEST_F(HintButtons, TheBullseyeChargesOnlyForAnUnrevealedLetterPickedWhileItIsOn) {
    Use("Bullseye");
    EXPECT_EQ(Coins(), 200);
    // Pressing the button was free; the 60 coins are taken here, once a hidden letter has been
    // picked.
    Pick(1, 2);
    EXPECT_EQ(Session().Words()[1].Letters()[2].State(), LetterState::Hinted);
    EXPECT_EQ(Coins(), 140);

    // Picking ends when the button is pressed again, when a letter is set, or when an already
    // revealed letter is picked. After each of these, the pick of a hidden letter must change
    // neither the letters nor the coins.
    const std::function<void()> endings[] = {
        [this] { Use("Bullseye"); },
        [] { GEvent_Letter_OnLetterSet{}.FireEvent(); },
        [] { Pick(1, 2); },
    };
    for (const auto& end : endings) {
        Use("Bullseye");
        ASSERT_TRUE(HintBehaviour_BullseyeHint::StatusActive);
        end();
        Pick(0, 0);
        EXPECT_EQ(std::tuple(Revealed(), Coins()), std::tuple(1, 140));
    }
}

TEST_F(HintButtons, BeesAppearWithTheirRankAndCountTheWallet) {
    Hold("Bees", 5);
    bees->UpdateHintUI();
    EXPECT_FALSE(bees->HintPanelObject->IsActive());
    Player().SetCurrentRank(100);
    bees->UpdateHintUI();
    EXPECT_TRUE(bees->HintPanelObject->IsActive());

    // The wallet already holds 4 when the event arrives, so the label must show the wallet's count
    // and not take off another bee.
    Hold("Bees", 4);
    bees->UpdateHintUI();
    GEvent_UI_BeeFired{.WasFree = false}.FireEvent();
    Settle();
    EXPECT_THAT(Texts(), Contains("4"));
}

TEST_F(HintButtons, AnIdleButtonShakesAndAHintPutsThatOff) {
    UseRemoteText("GAME_PLAY", R"({"HINT_SHAKE_SECONDS_FIRST": 5, "HINT_SHAKE_SECONDS_SECOND": 8})");
    hint->GetNode().SetActive(false);
    ShakeWhenIdle(*hint);
    hint->GetNode().SetActive(true);
    // Measures the game time until the shake begins, then runs one more second, which already
    // counts towards the next wait.
    const auto secondsToShake = [this] {
        const DateTime start = DateTime::Now();
        RunUntil([this] { return hint->animator->IsPlaying(); });
        const double seconds = (DateTime::Now() - start).TotalSeconds();
        RunSeconds(1);
        return seconds;
    };

    EXPECT_NEAR(secondsToShake(), 4.5, 0.6);
    // With the second inside the helper, five of the eight seconds have passed since the shake
    // began. Without a restart the next shake would be about three seconds away; the hint starts
    // the wait anew.
    RunSeconds(4);
    Session().GiveHint("Hint");
    EXPECT_NEAR(secondsToShake(), 7.5, 0.6);
}

}  // namespace
}  // namespace corvel
