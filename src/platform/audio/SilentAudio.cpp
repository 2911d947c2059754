/*
 * Imitates playback by arithmetic on a clock instead of producing sound. The device and its voices
 * share one PlaybackClock, so pausing the device freezes the position of each voice without
 * touching the voices. A voice keeps a mark, which is a clock time and the position reached then,
 * and works out its progress from it when asked.
 */
#include "platform/audio/SilentAudio.h"

#include <optional>
#include <utility>

#include "platform/audio/WaveFile.h"

namespace corvel {
namespace {

/// The clock that the voices share, which stands still while the device is paused.
class PlaybackClock {
public:
    explicit PlaybackClock(std::function<double()> source) : source(std::move(source)) {}

    double Now() const { return pausedAt ? *pausedAt : source() - timePaused; }

    void SetPaused(bool paused) {
        const double now = Now();
        // Counts the whole pause as lost time, so play goes on where it stopped: paused at source
        // time 10 and resumed at 15, this becomes 5 and Now() continues from 10. A repeated pause
        // keeps the first frozen time.
        timePaused = source() - now;
        pausedAt = paused ? std::optional(now) : std::nullopt;
    }

private:
    std::function<double()> source;
    std::optional<double> pausedAt;
    double timePaused = 0;
};

class SilentVoice final : public AudioVoice {
public:
    explicit SilentVoice(std::shared_ptr<const PlaybackClock> clock) : clock(std::move(clock)) {}

    void Play(const std::shared_ptr<const WaveFile>& sound) override {
        length = sound->Length();
        Mark(0);
    }

    void Stop() override { length = 0; }
    bool IsPlaying() const override { return length > 0 && Played() < length; }
    float Position() const override { return IsPlaying() ? static_cast<float>(Played()) : 0; }
    void SetGain(float) override {}

    void SetPitch(float value) override {
        // The mark has to move before the pitch changes, or time already played would be counted
        // at the new rate. After 2 s at pitch 1, a switch to 2 gives position 4 one second later.
        Mark(Played());
        pitch = value;
    }

private:
    double Played() const { return playedAtMark + (clock->Now() - markTime) * pitch; }

    void Mark(double played) {
        playedAtMark = played;
        markTime = clock->Now();
    }

    std::shared_ptr<const PlaybackClock> clock;
    double length = 0;
    double pitch = 1;
    double markTime = 0;
    double playedAtMark = 0;
};

class SilentDevice final : public AudioDevice {
public:
    explicit SilentDevice(std::function<double()> source) : clock(std::make_shared<PlaybackClock>(std::move(source))) {}

    std::unique_ptr<AudioVoice> MakeVoice() override { return std::make_unique<SilentVoice>(clock); }
    void SetPaused(bool paused) override { clock->SetPaused(paused); }

private:
    std::shared_ptr<PlaybackClock> clock;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeSilentAudio(std::function<double()> clock) {
    return std::make_unique<SilentDevice>(std::move(clock));
}

}  // namespace corvel
