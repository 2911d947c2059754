#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace corvel {

/// The machine's default sound output, or null when it has none. Only one may be open at a time.
std::unique_ptr<AudioDevice> OpenSpeakerAudio();

}  // namespace corvel
