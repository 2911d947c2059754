#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace corvel {

/// A WAV file of 16-bit mono or stereo samples. Opening it reads the header alone.
class WaveFile {
public:
    /// None when the file is missing or in another format.
    static std::optional<WaveFile> Open(const std::filesystem::path& path);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// In seconds.
    float Length() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }

    /// The samples, channels interleaved. What can no longer be read is silence.
    std::vector<std::int16_t> ReadSamples() const;

private:
    WaveFile() = default;

    std::filesystem::path path;
    int channels = 0;
    int sampleRate = 0;
    std::int64_t samplesOffset = 0;
    std::int64_t frames = 0;
};

}  // namespace corvel
