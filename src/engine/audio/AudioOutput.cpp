/*
 * Plays clips through a voice made at the first play, and passes volume, pitch and group on to it.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/base/Math.h"

namespace corvel {
namespace {

/// At a rate of 0 a clip would hold its output for ever.
constexpr float slowestRate = 0.05F;

}  // namespace

void AudioOutput::Play(const AudioClip& clip) {
    if (!IsLive()) return;
    if (!voice) voice = Audio::Device().MakeVoice();
    // Settings made before there was a voice reach it here.
    Apply();
    voice->Play(clip.File());
}

void AudioOutput::Stop() {
    if (voice) voice->Stop();
}

void AudioOutput::SetVolume(float value) {
    volume = Clamp01(value);
    Apply();
}

void AudioOutput::SetPitch(float value) {
    pitch = value;
    Apply();
}

void AudioOutput::SetGroup(AudioGroup value) {
    group = value;
    Apply();
}

void AudioOutput::Apply() {
    if (!voice) return;
    // A volume of 0.5 in a group at 0.5 gives a gain of 0.25.
    voice->SetGain(volume * Clamp01(group.volume));
    voice->SetPitch(std::max(slowestRate, std::abs(pitch)));
}

}  // namespace corvel
