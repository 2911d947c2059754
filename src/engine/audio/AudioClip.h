#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/audio/WaveFile.h"

namespace corvel {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// The resource `sounds/<name>.wav`. Its samples are read when it is first played aloud.
class AudioClip {
public:
    /// For `Resources`.
    static AudioClipPtr LoadResource(const std::string& name);

    AudioClip(std::string name, WaveFile file)
        : name(std::move(name)), file(std::make_shared<WaveFile>(std::move(file))) {}

    const std::string& Name() const { return name; }
    /// In seconds, at pitch 1.
    float Length() const { return file->Length(); }
    const std::shared_ptr<const WaveFile>& File() const { return file; }

private:
    std::string name;
    std::shared_ptr<const WaveFile> file;
};

}  // namespace corvel
