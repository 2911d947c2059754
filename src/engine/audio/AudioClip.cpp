/*
 * Opens a clip's wave file under the assets folder by its resource name, and gives null when that
 * fails.
 */
#include "engine/audio/AudioClip.h"

#include <optional>

#include "platform/Folders.h"

namespace corvel {

AudioClipPtr AudioClip::LoadResource(const std::string& name) {
    std::optional<WaveFile> file = WaveFile::Open(Folders::Assets() / "sounds" / (name + ".wav"));
    return file ? std::make_shared<AudioClip>(name, std::move(*file)) : nullptr;
}

}  // namespace corvel
