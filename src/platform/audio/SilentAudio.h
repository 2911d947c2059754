#pragma once

#include <functional>
#include <memory>

#include "platform/audio/AudioDevice.h"

namespace corvel {

/// A device that nobody hears: a sound lasts as long as it would by `clock` (in seconds), and no samples are read.
std::unique_ptr<AudioDevice> MakeSilentAudio(std::function<double()> clock);

}  // namespace corvel
