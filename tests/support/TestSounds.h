#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "tests/support/TempFolder.h"

namespace corvel {

/// The bytes of a mono WAV file of that length, whose samples count up from 0.
std::string WaveBytes(float seconds);

/// Makes clips of any length, which last as long as it does.
class TestSounds {
public:
    AudioClipPtr Clip(const std::string& name, float seconds) const;

private:
    TempFolder folder;
};

}  // namespace corvel
