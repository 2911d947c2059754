/*
 * Checks the coins that ParticleManager sends from one point to another: how many a gain is worth,
 * how they fly and sound, when callbacks answer, and how a single coin drifts. The fixture starts
 * the module through its initializer. The tests then step through time and look at the coins found
 * in the scene and at the letters that callbacks append to a string.
 */
#include "core/sound/SoundStore.h"
#include "core/sound/SoundSystem.h"
#include "engine/base/Time.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSounds.h"
#include "ui/background/BackgroundCanvas.h"
#include "ui/particles/ParticleManager.h"
#include "ui/particles/ParticleSystemInitializer.h"

namespace corvel {
namespace {

using Mode = ParticleManager::AnimateCoinsSoundMode;

class FlyingCoins : public ScreenTest {
protected:
    Action Note(char letter) {
        return [this, letter] { heard += letter; };
    }

    static ParticleManager& StartModule() {
        Node& loader = Scenes::Kept().AddChild("Loader");
        ParticleSystemInitializer().Initialize({.gameObject = loader, .loader = loader.Add<Component>()});
        RunFrames(2);
        return *ParticleManager::i();
    }

    // Coins that have landed are no longer found here, though they still exist and wait to be used
    // again.
    static std::vector<MoneyParticle*> InFlight() { return Scenes::FindAll<MoneyParticle>(); }

    const Vec2 from{0, -1};
    const Vec2 to{1.5F, 4.4F};
    // Started while the members are being initialised, which works because the ScreenTest base is
    // complete by then.
    ParticleManager& manager = StartModule();
    std::string heard;
};

TEST_F(FlyingCoins, AGainIsWorthEverFewerCoins) {
    // Zero and losses still give two coins. Growth slows down: ten times the gain, from 100 to
    // 1000, only takes 16 coins to 34.
    for (const auto& [gain, coins] : {std::pair{-5, 2}, {0, 2}, {1, 3}, {3, 4}, {25, 9}, {100, 16}, {1000, 34}}) {
        EXPECT_EQ(ParticleManager::AmountOfCoins(gain), coins) << gain;
    }
}

TEST_F(FlyingCoins, TheyGrowScatterLandAndAreUsedAgain) {
    Instantiate(BuildBackground, Scenes::Kept());
    manager.AnimateCoins(from, to, 16, "", Note('f'), Note('e'));
    const std::vector<MoneyParticle*> coins = InFlight();
    ASSERT_EQ(coins.size(), 16);
    RunSeconds(0.1);
    EXPECT_NEAR(coins[0]->GetNode().Scale().x, 0.5, 0.1);
    RunSeconds(0.35);
    EXPECT_NE(coins[0]->GetNode().WorldPosition(), coins[1]->GetNode().WorldPosition());
    Shot("coins-hovering");
    RunSeconds(0.45);
    Shot("coins-flying");
    EXPECT_EQ(heard, "");
    RunSeconds(0.45);
    // After 1.35 s the first callback has run while the burst is still playing; the second waits
    // for the end of the burst.
    EXPECT_EQ(heard, "f");
    EXPECT_TRUE(manager.isPlaying());
    RunSeconds(0.5);
    EXPECT_EQ(heard, "fe");
    EXPECT_TRUE(InFlight().empty());
    for (const MoneyParticle* coin : coins) EXPECT_LT(glm::distance(coin->GetNode().WorldPosition(), to), 0.001F);

    manager.AnimateCoins(from, to, 0);
    // A count of zero still sends two coins, and they are the first two of the earlier burst, not
    // new ones.
    EXPECT_THAT(InFlight(), testing::ElementsAre(coins[0], coins[1]));
    // Flights run on game time, so with the scale at zero this burst never ends.
    Time::SetScale(0);
    RunSeconds(3);
    EXPECT_TRUE(manager.isPlaying());
}

TEST_F(FlyingCoins, TheModeDecidesHowManyLandingsSound) {
    const TestSounds clips;
    const auto store = std::make_shared<SoundStoreSettings>();
    // The clip outlasts the flight, so after two seconds all landings can be counted while they
    // still sound. Three more seconds free the channels for the next case.
    store->Sounds.emplace_back(clips.Clip("coin", 3));
    Node& node = Scenes::Kept().AddChild("Sound");
    node.Add<SoundStore>().Initialize(store);
    auto& sound = node.Add<SoundSystem>();
    // More channels than the 12 sounds of the largest case, so none is lost for want of a channel.
    sound.NumberOfSoundChannels = 16;
    sound.Initialize(nullptr, nullptr);

    struct Case {
        Mode mode;
        int coins;
        int sounds;
    };
    // Half of the coins is rounded down, 7 giving 3, but one coin still sounds. Skip1 leaves out
    // every other landing: of five, the first, third and fifth remain.
    for (const Case& c :
         {Case{Mode::Auto, 5, 5}, Case{Mode::Auto, 12, 4}, Case{Mode::All, 12, 12}, Case{Mode::FirstHalfCoins, 7, 3},
          Case{Mode::FirstHalfCoins, 1, 1}, Case{Mode::Skip1, 5, 3}}) {
        manager.AnimateCoins(from, to, c.coins, "coin", nullptr, nullptr, c.mode);
        RunSeconds(2);
        EXPECT_EQ(std::ranges::count_if(sound.sources, [](const auto& source) { return source->InUse(); }), c.sounds);
        RunSeconds(3);
    }
}

TEST_F(FlyingCoins, TheFirstBurstToEndAnswersAllWhoWaitButNotThoseItStarts) {
    manager.AnimateCoins(from, to, 2, "", nullptr, [this] {
        heard += '1';
        manager.AnimateCoins(from, to, 2, "", nullptr, Note('3'));
    });
    // The second burst is only one second old at the next check, so its 2 comes from the end of
    // the first burst. The 3 joins during that answer and has to wait for a later end.
    RunSeconds(0.8);
    manager.AnimateCoins(from, to, 2, "", nullptr, Note('2'));
    RunSeconds(1);
    EXPECT_EQ(heard, "12");
    RunSeconds(3);
    EXPECT_EQ(heard, "123");
}

TEST_F(FlyingCoins, ADriftStaysInItsBoxUntilStopped) {
    MoneyParticle& coin = manager.GiveMeCoin();
    coin.AnimateWander({1, 1}, {2, 3}, 2, Ease::Linear);
    // A drift is already running, so this second call changes nothing; otherwise the coin would
    // leave the first box.
    coin.AnimateWander({-9, -9}, {-8, -8}, 2, Ease::Linear);
    // Both start beyond the opposite side of the box, so the first position replaces them.
    Vec2 least{9};
    Vec2 most{-9};
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        least = glm::min(least, coin.GetNode().WorldPosition());
        most = glm::max(most, coin.GetNode().WorldPosition());
    }
    // Lying close to both corners means that the coin kept within the box and also crossed all of
    // it.
    EXPECT_LT(glm::distance(least, Vec2(1, 1)), 0.1F);
    EXPECT_LT(glm::distance(most, Vec2(2, 3)), 0.1F);

    coin.StopWander();
    const Vec2 stopped = coin.GetNode().WorldPosition();
    RunFrames(5);
    EXPECT_EQ(coin.GetNode().WorldPosition(), stopped);
}

}  // namespace
}  // namespace corvel
