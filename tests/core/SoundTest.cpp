/*
 * Plays short generated clips through the sound system and runs simulated time to see what is
 * heard. Each sound carries a callback that appends a letter to one string, so the string gives
 * the order in which sounds ended, and a sound that was cut or dropped leaves no letter. Some
 * tests go through the system, which picks a channel; others drive one channel directly to examine
 * queues and fades. The last test starts the module as the game does, with its own assets.
 */
#include <set>

#include "core/bootstrap/VortanController.h"
#include "core/sound/SoundStore.h"
#include "core/sound/SoundSystem.h"
#include "core/sound/SoundSystemInitializer.h"
#include "engine/base/Time.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeGameFlow.h"
#include "tests/support/TestSounds.h"

namespace corvel {
namespace {

using enum QueueBehaviour;

class Sound : public EngineTest {
protected:
    Sound() {
        node.Add<SoundStore>().Initialize(store);
        system.Initialize(nullptr, nullptr);
    }

    Action Note(char letter) {
        return [this, letter] { heard += letter; };
    }

    // A two-second clip at volume 0.8 and normal pitch; the timings and volumes expected below
    // follow from these.
    SoundSource::Record Record(char name, QueueBehaviour queue = Use_Default, float fadeIn = 0, float fadeOut = 0) {
        return std::make_shared<SoundConfig>(twoSeconds, 0.8F, 1, fadeIn, fadeOut, queue, Note(name));
    }

    SoundSource& Channel() { return *system.sources.at(0); }
    static float Output(const SoundSource& channel) { return channel.AudioSource->Volume(); }

    // The order of these members matters: the clip is made by the sounds above it, and the system
    // is added to the node above it.
    TestSounds sounds;
    AudioClipPtr twoSeconds = sounds.Clip("two", 2);
    std::shared_ptr<SoundStoreSettings> store = std::make_shared<SoundStoreSettings>();
    Node& node = Scenes::Kept().AddChild("sound");
    SoundSystem& system = node.Add<SoundSystem>();
    std::string heard;
};

TEST_F(Sound, ASixthSoundCutsTheOneThatWouldEndSoonest) {
    for (const char seconds : {'3', '4', '1', '5', '2'}) {
        store->Sounds.emplace_back(sounds.Clip({seconds}, static_cast<float>(seconds - '0')));
        system.PlayClipAlias(std::string{seconds}, false, 0, 0, Note(seconds));
    }
    RunSeconds(0.5);
    // All five channels are busy. After half a second the one-second clip, started third, has the
    // least left, so its channel is taken.
    EXPECT_EQ(system.PlayClipCustom(Record('x')), system.sources[2].Get());
    EXPECT_FALSE(system.IsPlayingSound("1"));
    EXPECT_TRUE(system.IsPlayingSound("2"));
    RunSeconds(5);
    // The new sound ends at 2.5 seconds, between the clips of two and three. The cut one never
    // calls back.
    EXPECT_EQ(heard, "2x345");
}

TEST_F(Sound, AnAliasPlaysAnyOfItsEntriesWithItsOwnValuesUnlessDefaultsAreAskedFor) {
    for (const float pitch : {2.F, 3.F}) {
        SoundParity& entry = store->Sounds.emplace_back(twoSeconds);
        entry.useDefaults = false;
        entry.pitch = pitch;
    }
    std::set<float> pitches;
    // If both entries are equally likely, 40 plays miss one of them with a chance of about 2 in
    // 2^40.
    for (int i = 0; i < 40; ++i) pitches.insert(system.PlayClipAlias("two")->AudioSource->Pitch());
    EXPECT_THAT(pitches, testing::ElementsAre(2, 3));
    EXPECT_EQ(system.PlayClipAlias("two", true)->AudioSource->Pitch(), 1);
    // A pitch of -4 is out of range and becomes 1, while -3 is still accepted and plays backwards.
    EXPECT_EQ(system.PlayClipCustom(twoSeconds, 1, -4, 0, 0, nullptr, NoQueue)->AudioSource->Pitch(), 1);
    EXPECT_EQ(system.PlayClipCustom(twoSeconds, 1, -3, 0, 0, nullptr, NoQueue)->AudioSource->Pitch(), -3);

    // Aliases are case-sensitive, and an unknown one gives null or false.
    EXPECT_EQ(system.PlayClipAlias("Two"), nullptr);
    EXPECT_FALSE(system.FadeSound("Two", 1, 0));
}

TEST_F(Sound, ABusyChannelQueuesDropsOrCuts) {
    Channel().PlayClip(Record('a', Discard));
    Channel().PlayClip(Record('b', Queue));
    // Dropped because the channel is busy; b and d wait their turn.
    Channel().PlayClip(Record('c', Discard));
    Channel().PlayClip(Record('d', Queue));
    RunSeconds(0.5);
    // 1.5 seconds of a plus two queued clips of 2 seconds each.
    EXPECT_NEAR(Channel().TimeRemaining(), 5.5, 1e-3);

    // The default behaviour cuts the current sound but keeps the queue, so b and d follow e.
    Channel().PlayClip(Record('e'));
    RunSeconds(7);
    EXPECT_EQ(heard, "ebd");

    Channel().PlayClip(Record('f'));
    Channel().PlayClip(Record('g', Queue));
    Channel().Next();
    RunSeconds(2.1);
    EXPECT_EQ(heard, "ebdg");
}

TEST_F(Sound, FadesFitTheClipAndFollowTheMasterVolume) {
    system.SetMasterSoundVolume(0.5F);
    const SoundSource::Record record = Record('a', NoQueue, 1.6F, 0.5F);
    Channel().PlayClip(record);
    // The fades ask for 2.1 seconds of a 2-second clip. The fade-in keeps its 1.6 and the fade-out
    // gets the remaining 0.4.
    EXPECT_FLOAT_EQ(record->FadeOutTime, 0.4F);
    RunSeconds(0.8);
    // Halfway through the fade-in: 0.8 x 0.5 for the master volume x 0.5 for the fade. One second
    // later the fade-out is at its middle and gives the same value.
    EXPECT_NEAR(Output(Channel()), 0.2, 0.01);
    RunSeconds(1);
    EXPECT_NEAR(Output(Channel()), 0.2, 0.03);
    RunSeconds(0.3);
    EXPECT_EQ(Output(Channel()), 0);
    EXPECT_EQ(heard, "a");
}

TEST_F(Sound, AFadeEndsOnItsTargetWhateverItsLengthAndDirection) {
    for (const float time : {0.F, 0.5F}) {
        // The clip starts at 0.8, so the targets cover fading down, fading to silence and fading
        // up.
        for (const float target : {0.F, 0.3F, 0.9F}) {
            heard.clear();
            Channel().PlayClip(Record('a'));
            Channel().FadeTo(time, target, Note('f'));
            RunSeconds(time + 0.02);
            // Compared exactly: the fade has to land on its target, not merely close to it.
            EXPECT_EQ(Output(Channel()), target) << time;
            EXPECT_EQ(heard, "f");
        }
    }
}

TEST_F(Sound, StoppingWithAFadeAnswersTheCallerAndThenTheStoppedRecord) {
    // Nothing is playing, so the callback runs without waiting for the fade.
    Channel().StopPlaying(1, Note('i'));
    Channel().PlayClip(Record('a'));
    Channel().PlayClip(Record('q', Queue));
    // The fade is longer than the clip, so the clip's own end at 2 seconds finishes it. The
    // caller's callback runs first, then the stopped record's. The queued q is discarded, but n,
    // started inside the callback, must survive.
    system.StopClip(twoSeconds, 60, [&] {
        heard += 's';
        Channel().PlayClip(Record('n'));
    });
    RunSeconds(2.1);
    EXPECT_EQ(heard, "isa");
    RunSeconds(5);
    EXPECT_EQ(heard, "isan");
}

TEST_F(Sound, TheMusicVolumeActsWithoutRestartingTheMusic) {
    system.SetMasterMusicVolume(-0.2F);
    const SoundSource& music = *system.PlayMusicCustom(twoSeconds, 0.8F);
    RunSeconds(1);
    EXPECT_EQ(Output(music), 0);

    system.SetMasterMusicVolume(1.5F);
    // Volumes are limited to 0 to 1, so 1.5 counts as 1 and the clip's own 0.8 remains.
    EXPECT_EQ(Output(music), 0.8F);
    // The track kept running while silent.
    EXPECT_NEAR(music.AudioSource->Position(), 1, 1e-3);
}

TEST_F(Sound, LoopingMusicFadesInOnceAndGivesWayToAnyOther) {
    const SoundSource& music = *system.PlayMusicCustom(twoSeconds, 1, true, 1, 1, 0, Note('l'), Queue);
    RunSeconds(0.5);
    EXPECT_NEAR(Output(music), 0.5, 0.02);
    RunSeconds(3.7);
    // At 4.2 seconds the third round has just begun; full volume shows that the fade-in is not
    // repeated.
    EXPECT_EQ(Output(music), 1);

    // A loop has no end to wait for, so even Discard replaces it. The two completed rounds gave
    // the two l's, and the broken third gives none.
    system.PlayMusicCustom(twoSeconds, 1, false, 1, 0, 0, Note('a'), Discard);
    system.PlayMusicCustom(twoSeconds, 1, false, 1, 0, 0, Note('b'), Queue);
    RunSeconds(7);
    EXPECT_EQ(heard, "llab");
}

TEST_F(Sound, MusicLoopsWithoutAGapThoughScaledTimeFallsBehind) {
    const SoundSource& music = *system.PlayMusicCustom(twoSeconds);
    // A loop timed by scaled time would need four seconds to restart a two-second clip, leaving
    // the channel idle for half of them.
    Time::SetScale(0.5F);
    int silentFrames = 0;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        silentFrames += music.InUse() ? 0 : 1;
    }
    EXPECT_LE(silentFrames, 2);
}

using SoundModule = EngineTest;

TEST_F(SoundModule, IsHarmlessUntilItsAssetsArriveAndThenHasThePlayersVolumesAndEveryClip) {
    FakeGameFlow gameFlow;
    gameFlow.soundVolume = 0.25F;
    AttachToInitialization<SoundSystemInitializer>();
    Scenes::Kept().AddChild("loader").Add<VortanController>();
    // Stops as soon as the system exists, which is before its assets are there; the calls that
    // follow must cope with that state.
    for (int frame = 0; frame < 10 && !SoundSystem::i(); ++frame) RunFrames();

    SoundSystem& system = *SoundSystem::i();
    EXPECT_EQ(system.PlayClipAlias("click"), nullptr);
    EXPECT_EQ(system.PlayMusicAlias("music"), nullptr);
    EXPECT_FALSE(system.IsPlayingMusic("music"));
    system.StopMusic();
    EXPECT_FALSE(VortanController::IsFinished());

    RunFrames(3);
    EXPECT_TRUE(VortanController::IsFinished());
    ASSERT_NE(system.PlayMusicAlias("music"), nullptr);
    EXPECT_EQ(system.musicSource->AudioSource->Volume(), 0);
    ASSERT_FALSE(system.soundStore->Sounds().empty());
    // Goes through every entry of the shipped store, so an alias whose clip cannot be played fails
    // by name.
    for (const SoundParity& entry : system.soundStore->Sounds()) {
        const SoundSource* channel = system.PlayClipAlias(entry.Alias);
        ASSERT_NE(channel, nullptr) << entry.Alias;
        EXPECT_EQ(channel->AudioSource->Volume(), 0.25F);
    }
}

}  // namespace
}  // namespace corvel
