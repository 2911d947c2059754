/*
 * Plays records on one audio output and moves on when a clip ends. PlayClip settles the queue
 * rule, starts the output and starts WaitForEnd, which waits for the end, runs the record's
 * callback and calls CheckQueue, which leads back to PlayClip. One wait and one fade are tracked,
 * and CutShort stops both along with the output, so an interrupted clip neither reports its end
 * nor advances the queue. Initialize has to come before any playing.
 */
#include "core/sound/SoundSource.h"

#include <algorithm>
#include <utility>

#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace corvel {

void SoundSource::Initialize(AudioOutput& audioSource, float initialMasterVolume, Signal<float>& changeVolumeEvent,
                             std::function<QueueBehaviour()> defaultQueueCallback) {
    changeVolumeEvent.AddUnique(this, &SoundSource::VolumeChange);
    AudioSource = audioSource;
    Queue.clear();
    GetDefaultQueueBehaviour = std::move(defaultQueueCallback);
    myMasterVolume = initialMasterVolume;
}

// The output is checked too, because LastClipPlayed stays set after the end.
bool SoundSource::IsPlayingAlias(std::string_view alias) const {
    return LastClipPlayed && LastClipPlayed->Alias == alias && InUse();
}

float SoundSource::TimeRemaining() const {
    if (!InUse()) return 0;
    float seconds = ClipTimeLeft();
    for (const Record& record : Queue) {
        if (record && record->Clip) seconds += record->Clip->Length();
    }
    return seconds;
}

// Undoes the master volume: an output at 0.4 under a master of 0.8 gives 0.5. A master of 0 gives
// 0 instead of a division by zero.
float SoundSource::AudioVolume() const {
    return AudioSource && myMasterVolume > 0 ? Clamp01(AudioSource->Volume() / myMasterVolume) : 0;
}

void SoundSource::SetAudioVolume(float value) {
    if (AudioSource) AudioSource->SetVolume(myMasterVolume * value);
}

void SoundSource::VolumeChange(float masterVolume) {
    myMasterVolume = masterVolume;
    // A running fade applies the new master at its next step, so setting the record's volume here
    // would make it jump.
    if (!currentFade && LastClipPlayed) SetAudioVolume(LastClipPlayed->Volume);
}

void SoundSource::PlayClip(Record soundConfig) {
    if (!soundConfig || !AudioSource || !soundConfig->Clip) return;
    SoundConfig& record = *soundConfig;
    if (record.Queue == QueueBehaviour::Use_Default) {
        record.Queue = GetDefaultQueueBehaviour ? GetDefaultQueueBehaviour() : QueueBehaviour::NoQueue;
    }
    if (InUse() && record.Queue == QueueBehaviour::Discard) return;
    if (InUse() && record.Queue == QueueBehaviour::Queue) return Queue.push_back(soundConfig);

    CutShort();
    if (record.FadeInTime > 0) {
        record.FadeInTime = std::min(record.FadeInTime, record.Clip->Length());
        StartFade(FadeDirection::In, record.FadeInTime, record.Volume);
    } else {
        SetAudioVolume(record.Volume);
    }
    AudioSource->SetPitch(record.Pitch);
    AudioSource->Play(*record.Clip);
    // Set before WaitForEnd starts, as that asks LastRecordLoops, which may look at this record.
    LastClipPlayed = soundConfig;
    currentWait = Start(WaitForEnd(soundConfig));
}

void SoundSource::Next() {
    if (Queue.empty()) return;
    // Without the cut the channel would still be busy, and a record with the Queue rule would go
    // to the back of the queue again.
    CutShort();
    CheckQueue(false);
}

void SoundSource::CheckQueue(bool loop) {
    if (!loop) return PlayClip(TakeFromQueue());
    if (!LastClipPlayed) LastClipPlayed = TakeFromQueue();
    if (!LastClipPlayed) return;
    PrepareReplay(*LastClipPlayed);
    PlayClip(LastClipPlayed);
}

void SoundSource::StopPlaying() {
    CutShort();
    Queue.clear();
}

void SoundSource::StopPlaying(float fadeOut, Action onFinish) {
    if (!InUse()) return Call(onFinish);
    const float time = std::clamp(fadeOut, 0.0F, ClipTimeLeft());
    // The channel is stopped before the callbacks run, so a clip that onFinish starts here is not
    // stopped again.
    StartFade(FadeDirection::Out, time, 0, [this, stopped = LastClipPlayed, onFinish = std::move(onFinish)] {
        StopPlaying();
        Call(onFinish);
        if (stopped) stopped->FireOnClipFinish();
    });
}

void SoundSource::FadeTo(float time, float volume, Action onFadeFinish) {
    StartFade(volume < AudioVolume() ? FadeDirection::Out : FadeDirection::In, time, volume, std::move(onFadeFinish));
}

float SoundSource::ClipTimeLeft() const {
    if (!LastClipPlayed || !LastClipPlayed->Clip) return 0;
    return std::max(0.0F, LastClipPlayed->Clip->Length() - AudioSource->Position());
}

SoundSource::Record SoundSource::TakeFromQueue() {
    if (Queue.empty()) return nullptr;
    Record first = std::move(Queue.front());
    Queue.pop_front();
    return first;
}

void SoundSource::CutShort() {
    if (AudioSource) AudioSource->Stop();
    currentWait.Stop();
    currentFade.Stop();
}

void SoundSource::StartFade(FadeDirection direction, float time, float target, Action onFinish) {
    currentFade.Stop();
    // A fade that is over at once may have started another from its callback.
    if (const TaskHandle fade = Start(Fade(direction, time, target, std::move(onFinish)))) currentFade = fade;
}

Task SoundSource::Fade(FadeDirection direction, float time, float target, Action onFinish) {
    if (direction == FadeDirection::In) SetAudioVolume(0);
    const float start = AudioVolume();
    const auto isShortOfTarget = [&](float volume) {
        return direction == FadeDirection::In ? volume < target : volume > target;
    };

    // Looking one step ahead ends the fade before it would pass its target.
    float lastStep = 0;
    // From 0 to 1 in 2 seconds with frames of 0.5 the steps are 0.25, 0.5 and 0.75; the next would
    // reach 1, so the loop ends and the target is set exactly.
    for (float timer = 0, progress = 0; progress < 1 && isShortOfTarget(AudioVolume() + lastStep);) {
        co_await NextFrame();
        timer += Time::Delta();
        progress = time > 0 ? timer / time : 1;
        const float volume = Lerp(start, target, progress);
        lastStep = volume - AudioVolume();
        SetAudioVolume(volume);
    }
    SetAudioVolume(target);
    // Cleared first, so a callback that stops the channel or starts a fade doesn't act on this
    // finished one.
    currentFade = {};
    Call(onFinish);
}

Task SoundSource::WaitForEnd(Record record) {
    const float length = record->Clip->Length();
    if (record->FadeOutTime > 0) {
        // Keeps the two fades from overlapping: a 10 second clip with a fade-in of 4 and a
        // fade-out of 8 gets a fade-out of 6, begun after 4 seconds.
        record->FadeOutTime = std::min(record->FadeOutTime, length - std::max(record->FadeInTime, 0.0F));
        co_await Seconds(length - record->FadeOutTime);
        StartFade(FadeDirection::Out, record->FadeOutTime, 0);
        co_await Finished(currentFade);
    } else if (LastRecordLoops()) {
        // Scaled time falls behind the output at every long frame and every stop, which would leave a gap.
        co_await NextFrame();
    } else {
        co_await Seconds(length);
    }
    while (InUse()) co_await NextFrame();
    // Runs before CheckQueue, so a record that the callback adds to an empty queue can still come
    // next.
    record->FireOnClipFinish();
    CheckQueue(false);
}

}  // namespace corvel
