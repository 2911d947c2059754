/*
 * Plays through the three places that offer a rewarded video: the prize panel, the free coins
 * pop-up and the coin button in a level. Settings makes the simulated ads load late, fail or stay
 * away, WatchToTheEnd sees a video through, and Gained or answers shows what came of it. An offer
 * must pay once for its own video, stay usable after a failure and never pay for a video shown for
 * something else. The last tests count the load calls to check how the coin button spaces its
 * requests.
 */
#include "core/localization/Localization.h"
#include "core/remote_config/models/Roulette_RCSettings.h"
#include "engine/device/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/session/LevelSession.h"
#include "play/VideoCoins.h"
#include "rewards/chest/AdButton.h"
#include "rewards/chest/CurrencyAdsPopUp.h"
#include "rewards/chest/RewardPanel.h"
#include "sdk/Calls.h"
#include "sdk/ads/AdStage.h"
#include "services/ads/AdManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/RemoteModels.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr const char* freeCoins = "CurrencyAdsPopUp";
constexpr const char* noVideo = "No video right now. Try again later.";

class VideoOffers : public GameTest {
protected:
    void SetUp() override {
        Launch();
        UseRemoteText("IAPS", R"({"COINS_REWARDED_STORE": 30})");
        startCoins = Coins();
        screen = kit::AddCanvas(Scenes::AddNode("Test"), "Screen", kit::layer::scene + 1).content;
    }

    static bool IsVideoShowing() { return sdk::AdStage::IsTaken(); }
    void WatchToTheEnd() {
        RunUntil(IsVideoShowing);
        // The close button is tapped one second after the countdown, which is read here so that a
        // test may change it first: a countdown of 10 gives 11 seconds.
        RunSeconds(Settings::Number("ads.countdown", 5) + 1);
        Tap("CloseAd");
        Settle();
    }
    int Gained() const { return Coins() - startCoins; }
    /// The rewarded videos asked for over this many seconds.
    static std::ptrdiff_t RewardedLoadsIn(double seconds) {
        // Clearing first keeps loads from before the window out of the count.
        sdk::Calls::Clear();
        RunSeconds(seconds);
        return std::ranges::count_if(sdk::Calls::Of("ads", "load"),
                                     [](const sdk::Call& load) { return load.arguments["format"] == "rewarded"; });
    }

    void OfferPrize() {
        panel = Instantiate(AddRewardPanel, *screen, kit::Center(rewardPanelSize), NormalChoice::Claim);
        // 20c60 offers 20 coins as they are or 60 for a video. The 7 is the table number that the
        // watched event must carry.
        panel->Initialize(
            Roulette_Loot{.reward_string = "20c60"}, 7,
            [this](const Roulette_Loot&, bool watched) { answers.push_back(watched); }, "Roulette");
        Settle();
    }

    AdButton& AddCoinButton(int level, int behaviour = 2) {
        UseRemoteText("GAME_PLAY", R"({"NO_COINS_BEHAVIOUR": )" + std::to_string(behaviour) + "}");
        // The remote setting and the level come before the button is made, since the tests look at
        // its panel straight after this returns.
        GameFlow_Template::i()->CurrentSession->StartSession(level, level, 1, false);
        return Instantiate(AddAdButton, *screen, kit::Center({150, 150}));
    }

    Ref<Node> screen;
    Ref<RewardPanel> panel;
    std::vector<bool> answers;
    int startCoins = 0;
};

TEST_F(VideoOffers, ThePanelAnswersOnce) {
    static std::optional<int> table;
    GEvent_PlayerWatchedRewarded::RegisterListener([](auto& event) { table = event.RouletteID; });
    OfferPrize();
    EXPECT_THAT(Texts(), IsSupersetOf({"20", "60"}));
    ExpectFitsBothWays("reward-panel");
    Tap("WatchVideo");
    WatchToTheEnd();
    // The video has already given the answer, so neither of these taps may add a second one or
    // start another video.
    Tap("Claim");
    Tap("WatchVideo");
    RunSeconds(2);

    EXPECT_FALSE(IsVideoShowing());
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(table, 7);
}

TEST_F(VideoOffers, AVideoThatFailsLeavesTheButtonsUsable) {
    OfferPrize();
    // Each row holds a setting, the value that spoils the video and the value that puts it right
    // again before the next row.
    const std::vector<std::tuple<const char*, Json, Json>> troubles{{"device.online", false, true},
                                                                    {"ads.show", "fail", "ok"},
                                                                    {"ads.show", "close_early", "ok"},
                                                                    {"ads.fill", false, true},
                                                                    {"ads.load_seconds", 4.5, 0}};
    for (const auto& [key, trouble, remedy] : troubles) {
        Settings::Set(key, trouble);
        Tap("WatchVideo");
        RunSeconds(6);
        EXPECT_TRUE(panel->interactable()) << key;
        EXPECT_FALSE(IsVideoShowing()) << key;
        Settings::Set(key, remedy);
    }
    Tap("Claim");
    Tap("Claim");
    Settle();
    // Five failed videos gave no answer at all, and two taps on Claim give a single one, for the
    // prize without a video.
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(VideoOffers, FreeCoinsArePaidForTheVideoAlone) {
    static int closes = 0;
    CurrencyAdsPopUp::TYPE = CurrencyAdsPopUp::MARKET;
    // Set once, for the first offer only. Two offers close in this test, and the count of 1 at the
    // end shows that the callback is not run for both.
    CurrencyAdsPopUp::DoOnClose = [] { ++closes; };
    PopUp::ShowAdvancedPopUp(freeCoins);
    RunSeconds(1);
    EXPECT_THAT(Texts(), IsSupersetOf({"Free coins", "30", "No, thanks"}));
    Tap("Decline");
    RunSeconds(1);
    EXPECT_FALSE(IsOpen(freeCoins));
    EXPECT_EQ(Gained(), 0);

    VideoCoins::Current().OfferForHint();
    RunSeconds(1);
    EXPECT_THAT(Texts(), Contains("Need coins?"));
    Tap("WatchVideo");
    WatchToTheEnd();
    // The offer has made way for the chest, so the two are not left open on top of each other.
    EXPECT_THAT(PopUp::ActiveAliases(), ElementsAre("ChestPopUp"));
    EXPECT_EQ(Gained(), 30);
    EXPECT_EQ(closes, 1);
}

TEST_F(VideoOffers, AClosedOfferIsNotPaidForAnotherScreensVideo) {
    VideoCoins::Current().OfferForHint();
    RunFrames(2);
    // Two frames in, the offer has hardly opened, so it is closed while its own video may still be
    // on the way.
    PressBack();
    RunSeconds(1);
    EXPECT_FALSE(IsOpen(freeCoins));

    AddCoinButton(3);
    Settings::Set("ads.show", "fail");
    RunSeconds(1);
    Tap("CoinVideo");
    RunSeconds(1);
    EXPECT_THAT(Texts(), Contains(noVideo));

    Settings::Set("ads.show", "ok");
    // Shows a video that neither offer asked for. The closed pop-up and the button whose video
    // failed must both have stopped listening for a reward.
    AdManager::Rewarded_LoadAd(true);
    WatchToTheEnd();
    EXPECT_EQ(Gained(), 0);
}

TEST_F(VideoOffers, TheCoinButtonShowsFromLevelThreeIfItIsAskedFor) {
    EXPECT_FALSE(AddCoinButton(2).MainPanel->IsActive());
    // Level 3 is high enough, but a behaviour of 1 does not ask for the button. The default of 2
    // does.
    EXPECT_FALSE(AddCoinButton(3, 1).MainPanel->IsActive());
    EXPECT_TRUE(AddCoinButton(3).MainPanel->IsActive());
}

TEST_F(VideoOffers, TheCoinButtonPaysForALateAndLongVideo) {
    // Three seconds stay within the button's patience of four, while the countdown of 10 makes the
    // video far longer than that. The limit must therefore cover the wait for the video, not the
    // watching.
    Settings::Set("ads.load_seconds", 3);
    Settings::Set("ads.countdown", 10);
    Settings::Set("ads.closed_before_earned", true);
    const AdButton& button = AddCoinButton(3);
    RunFrames(2);
    EXPECT_THAT(Texts(), Contains("+30"));
    Tap("CoinVideo");
    RunSeconds(1);
    EXPECT_TRUE(button.Loader->IsActive());
    ExpectFitsBothWays("coin-button-waiting");

    WatchToTheEnd();
    EXPECT_FALSE(button.Loader->IsActive());
    EXPECT_TRUE(IsOpen("ChestPopUp"));
    EXPECT_EQ(Gained(), 30);
}

TEST_F(VideoOffers, TheCoinButtonGivesUpAfterFourSeconds) {
    Settings::Set("ads.load_seconds", 5);
    const AdButton& button = AddCoinButton(3);
    RunFrames(2);
    Tap("CoinVideo");
    // The load takes 5 seconds and the button gives up after 4, so by 7 the video has come too
    // late and must not open.
    RunSeconds(7);
    EXPECT_FALSE(button.Loader->IsActive());
    EXPECT_FALSE(IsVideoShowing());

    // Giving up is not final: the same button can be tapped again and pays.
    Tap("CoinVideo");
    WatchToTheEnd();
    EXPECT_EQ(Gained(), 30);
}

TEST_F(VideoOffers, TheCoinButtonAsksEverLessOftenForVideosThatDoNotCome) {
    // Only counts, without clearing or running time, so that the last part can count over a
    // stretch that includes watching the video.
    const auto loads = [] {
        return std::ranges::count_if(sdk::Calls::Of("ads", "load"),
                                     [](const sdk::Call& load) { return load.arguments["format"] == "rewarded"; });
    };
    const auto loadsIn = [&](double seconds) {
        sdk::Calls::Clear();
        RunSeconds(seconds);
        return loads();
    };
    // Set before the button exists, because its first request goes out while it is being made.
    Settings::Set("ads.fill", false);
    Settings::Set("ads.load_seconds", 0);
    AddCoinButton(3);
    // After the first, 2, 4, 8, 16 and 32 seconds apart.
    EXPECT_EQ(loadsIn(15), 3);
    EXPECT_EQ(loadsIn(30), 1);

    Settings::Set("ads.fill", true);
    EXPECT_EQ(loadsIn(35), 1);
    Tap("CoinVideo");

    // A load that came starts the pauses again from the shortest: the one after the video, then 2 and 4 s apart.
    Settings::Set("ads.fill", false);
    sdk::Calls::Clear();
    WatchToTheEnd();
    RunSeconds(6.5);
    EXPECT_EQ(loads(), 3);
    EXPECT_EQ(Gained(), 30);
}

TEST_F(VideoOffers, TheCoinButtonsPausesStopGrowingAtAMinuteAndAreSharedWithTheNextLevel) {
    Settings::Set("ads.fill", false);
    Settings::Set("ads.load_seconds", 0);
    AddCoinButton(3);
    // Loads at 0, 2, 6, 14, 30 and 62 s, and from then on a minute apart: a minute counted from half-way between two
    // holds one.
    RunSeconds(92);
    // The windows run from 92 to 152 seconds, 152 to 212 and so on, with loads at 122 and 182.
    // Each load lies half a minute from the edges, so a small delay cannot move it into another
    // window.
    for (int minute = 0; minute < 4; ++minute) {
        // The next level's button comes while this one is still there: between them they ask once.
        if (minute == 2) AddCoinButton(4);
        EXPECT_EQ(RewardedLoadsIn(60), 1) << minute;
    }
}

TEST_F(VideoOffers, TheFreeCoinsFitInLongLanguages) {
    for (const char* language : {"EN", "DE", "RU"}) {
        Localization::ChangeLanguage(language);
        VideoCoins::Current().OfferForHint();
        RunSeconds(1);
        ExpectFitsBothWays(std::string("free-coins-") + language);
        Tap("Close");
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace corvel
