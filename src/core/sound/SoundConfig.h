#pragma once

#include <string>

#include "core/sound/PlayBehaviours.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Action.h"

namespace corvel {

struct MusicParity;
struct SoundParity;

/// One playing of a clip. A channel writes back into it what it has settled: the queue rule and the fade times.
class SoundConfig {
public:
    std::string Alias;
    /// Before the master volume.
    float Volume = 1;
    float Pitch = 1;
    AudioClipPtr Clip;
    float FadeInTime = 0;
    float FadeOutTime = 0;
    /// Runs when the clip has ended by itself or was stopped with a fade, and not when it is cut short or dropped.
    Action OnClipFinish;
    QueueBehaviour Queue = QueueBehaviour::Use_Default;

    SoundConfig() = default;
    SoundConfig(AudioClipPtr clip, float volume, float pitch, float fadeIn, float fadeOut, QueueBehaviour queue,
                Action onFinish, std::string alias = "");
    /// With the sound system's default volume and pitch. Without a sound system the record stays empty.
    explicit SoundConfig(AudioClipPtr clip);
    explicit SoundConfig(const SoundParity& entry);
    SoundConfig(const SoundConfig&) = default;
    SoundConfig& operator=(const SoundConfig&) = default;
    virtual ~SoundConfig() = default;

    void FireOnClipFinish() const { Call(OnClipFinish); }
};

class MusicConfig : public SoundConfig {
public:
    /// Plays again at its end. `OnClipFinish` runs after every pass.
    bool Loop;

    explicit MusicConfig(const SoundConfig& sound = {}, LoopBehaviour loop = LoopBehaviour::Use_Default);
    MusicConfig(AudioClipPtr clip, float volume, float pitch, float fadeIn, float fadeOut, QueueBehaviour queue,
                Action onFinish, LoopBehaviour loop, std::string alias = "");
    explicit MusicConfig(AudioClipPtr clip);
    explicit MusicConfig(const MusicParity& entry);
};

}  // namespace corvel
