#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string_view>

#include "core/sound/SoundConfig.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace corvel {

/// A channel: plays one record at a time on an audio output, with a queue, fades and a master volume. Its waits and
/// fades run in scaled time.
class SoundSource : public Component {
public:
    using Record = std::shared_ptr<SoundConfig>;

    Ref<AudioOutput> AudioSource;
    /// Stays after the clip has ended.
    Record LastClipPlayed;
    /// Oldest first. It outlasts interruptions; only stopping empties it.
    std::deque<Record> Queue;

    virtual void Initialize(AudioOutput& audioSource, float initialMasterVolume, Signal<float>& changeVolumeEvent,
                            std::function<QueueBehaviour()> defaultQueueCallback);

    bool InUse() const { return AudioSource && AudioSource->IsPlaying(); }
    bool IsPlayingAlias(std::string_view alias) const;
    /// What is left of the present clip, plus every queued one. 0 when idle.
    float TimeRemaining() const;

    /// The volume before the master volume.
    float AudioVolume() const;
    void SetAudioVolume(float value);
    void VolumeChange(float masterVolume);

    /// Plays the record, or on a busy channel does what its queue rule says.
    virtual void PlayClip(Record soundConfig);
    /// Skips to the first queued record, if there is one.
    virtual void Next();
    /// What follows the end of a clip: the same record again, or the first queued one.
    virtual void CheckQueue(bool loop);

    /// Stops at once and empties the queue. No callback runs.
    void StopPlaying();
    /// Fades out and stops, then runs `onFinish` and the record's callback. When idle it only runs `onFinish`.
    void StopPlaying(float fadeOut, Action onFinish);
    /// Fades down to a lower volume from the present one, and up to any other from silence.
    void FadeTo(float time, float volume, Action onFadeFinish);

protected:
    virtual bool LastRecordLoops() const { return false; }
    /// Called before a record is played again.
    virtual void PrepareReplay(SoundConfig& /*record*/) {}

private:
    enum class FadeDirection { In, Out };

    float ClipTimeLeft() const;
    Record TakeFromQueue();
    void CutShort();
    void StartFade(FadeDirection direction, float time, float target, Action onFinish = nullptr);
    Task Fade(FadeDirection direction, float time, float target, Action onFinish);
    Task WaitForEnd(Record record);

    float myMasterVolume = 1;
    TaskHandle currentWait;
    TaskHandle currentFade;
    std::function<QueueBehaviour()> GetDefaultQueueBehaviour;
};

}  // namespace corvel
