/*
 * Keeps the one device that sounds play on: a silent one, made at first use, until speakers
 * replace it.
 */
#include "engine/audio/Audio.h"

#include <memory>
#include <utility>

#include "engine/base/Time.h"
#include "platform/audio/SilentAudio.h"
#include "platform/audio/SpeakerAudio.h"

namespace corvel {
namespace {

std::unique_ptr<AudioDevice>& ChosenDevice() {
    static std::unique_ptr<AudioDevice> device = MakeSilentAudio(Time::RealNow);
    return device;
}

}  // namespace

bool Audio::UseSpeakers() {
    return UseSpeakers(OpenSpeakerAudio());
}

bool Audio::UseSpeakers(std::unique_ptr<AudioDevice> speakers) {
    if (!speakers) return false;
    // This destroys the device before it, while outputs keep the voices they already have, hence
    // the call before the first sound.
    ChosenDevice() = std::move(speakers);
    return true;
}

AudioDevice& Audio::Device() {
    return *ChosenDevice();
}

}  // namespace corvel
