#pragma once

#include <memory>

namespace corvel {

class WaveFile;

/// Plays one sound at a time. Gain and pitch act at once and last from sound to sound.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    /// Plays `sound` once from its start, cutting off whatever was playing.
    virtual void Play(const std::shared_ptr<const WaveFile>& sound) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    /// Seconds into the sound, as recorded: a higher pitch gets through it faster. 0 when not playing.
    virtual float Position() const = 0;
    virtual void SetGain(float gain) = 0;
    /// The playback rate, above 0.
    virtual void SetPitch(float pitch) = 0;
};

/// Where sound goes. A voice may outlive the device that made it.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual std::unique_ptr<AudioVoice> MakeVoice() = 0;
    /// Holds every voice where it is while the game is in the background.
    virtual void SetPaused(bool paused) = 0;
    /// Once a frame: a device may rest while no voice plays.
    virtual void Update() {}
};

}  // namespace corvel
