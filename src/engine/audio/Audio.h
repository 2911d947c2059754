#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace corvel {

/// The device that sounds play on. Unless the speakers are asked for, it is a silent one that follows the frames' real
/// time, so that a run without a window has its sounds end when they would.
class Audio {
public:
    /// Call it before the first sound is played. False, and silence, on a machine without sound.
    static bool UseSpeakers();
    /// As `UseSpeakers`, with speakers opened beforehand, perhaps on another thread: null keeps the silence.
    static bool UseSpeakers(std::unique_ptr<AudioDevice> speakers);
    static void SetPaused(bool paused) { Device().SetPaused(paused); }

    static AudioDevice& Device();
};

}  // namespace corvel
