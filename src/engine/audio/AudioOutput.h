#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "platform/audio/AudioDevice.h"

namespace corvel {

/// A bus that outputs can be routed through: its volume scales theirs.
struct AudioGroup {
    float volume = 1;
};

/// Plays one clip at a time, whatever the time scale. It falls silent when it is switched off.
class AudioOutput : public Component {
public:
    /// Plays the clip once from its start, in place of what was playing.
    void Play(const AudioClip& clip);
    void Stop();
    bool IsPlaying() const { return voice && voice->IsPlaying(); }
    /// Seconds into the clip; 0 when not playing.
    float Position() const { return voice ? voice->Position() : 0; }

    /// Kept within 0..1. Volume and pitch act on what is playing.
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// The playback rate. A clip never plays backwards: only the magnitude counts.
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    void SetGroup(AudioGroup value);

protected:
    void OnDisable() override { Stop(); }

private:
    void Apply();

    std::unique_ptr<AudioVoice> voice;
    float volume = 1;
    float pitch = 1;
    AudioGroup group;
};

}  // namespace corvel
