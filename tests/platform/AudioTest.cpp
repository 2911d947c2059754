/*
 * Tests reading wave files, then playback on a silent device driven by a hand-set clock and on the
 * real one with its output turned off.
 */
#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/audio/SilentAudio.h"
#include "platform/audio/SpeakerAudio.h"
#include "tests/support/TestSounds.h"

namespace corvel {
namespace {

// The temporary stream closes at its semicolon, so the bytes are in the file before it is opened;
// each call overwrites the last file.
std::optional<WaveFile> OpenBytes(const TempFolder& folder, const std::string& bytes) {
    std::ofstream(folder / "sound.wav", std::ios::binary) << bytes;
    return WaveFile::Open(folder / "sound.wav");
}

TEST(WaveFile, FindsItsSamplesPastOtherChunksAndGoesByWhatIsReallyThere) {
    const TempFolder folder;
    const std::string bytes = WaveBytes(0.5F);
    const WaveFile whole = OpenBytes(folder, bytes).value();
    EXPECT_EQ(whole.Length(), 0.5F);
    EXPECT_EQ(whole.ReadSamples().at(3999), 3999);

    // The header stays as it was while 4000 bytes of samples go, half of the sound.
    EXPECT_EQ(OpenBytes(folder, bytes.substr(0, bytes.size() - 4000))->Length(), 0.25F);
}

TEST(WaveFile, RefusesWhatItCannotPlay) {
    const TempFolder folder;
    const std::string good = WaveBytes(0.1F);
    const auto with = [&](size_t at, const std::string& part) {
        return std::string(good).replace(at, part.size(), part);
    };
    // Built by count, because a literal of zeros would convert to an empty string and overwrite
    // nothing.
    const std::string zero(4, '\0');
    for (const std::string& bytes : {std::string(), good.substr(0, 30), with(8, "AVI "), with(22, "\x06"),
                                     with(24, zero), with(34, "\x08"), with(16, "\xff\xff\xff\xff")}) {
        EXPECT_FALSE(OpenBytes(folder, bytes));
    }
    EXPECT_FALSE(WaveFile::Open(folder / "missing.wav"));
}

TEST(SilentAudio, FollowsItsClockThroughPitchChangesAndPauses) {
    double now = 10;
    // The clock reads the local by reference, so adding to it moves time on without waiting.
    const auto device = MakeSilentAudio([&now] { return now; });
    const auto voice = device->MakeVoice();
    voice->Play(TestSounds().Clip("tone", 2)->File());

    now += 0.5;
    voice->SetPitch(2);
    now += 0.5;
    device->SetPaused(true);
    now += 60;
    device->SetPaused(false);
    // Half a second at normal pitch plus half a second at double gives 0.5 + 1.0; the paused
    // minute adds nothing.
    EXPECT_EQ(voice->Position(), 1.5F);
    EXPECT_TRUE(voice->IsPlaying());

    // At double pitch this covers the last 0.5 of the clip, and reaching the end exactly counts as
    // finished.
    now += 0.25;
    EXPECT_FALSE(voice->IsPlaying());
}

TEST(SpeakerAudio, PlaysAndStopsAVoiceThatOutlivesItsDevice) {
    // Must be set before the device opens, as OpenAL Soft picks its driver then.
    setenv("ALSOFT_DRIVERS", "null", 1);
    auto device = OpenSpeakerAudio();
    ASSERT_TRUE(device);
    device->SetPaused(true);
    const auto voice = device->MakeVoice();
    device.reset();

    const TestSounds sounds;
    voice->Play(sounds.Clip("tone", 1)->File());
    EXPECT_TRUE(voice->IsPlaying());
    voice->Stop();
    EXPECT_FALSE(voice->IsPlaying());
}

}  // namespace
}  // namespace corvel
