/*
 * Finds the samples of a WAV file by walking its chunks, and loads them only on request. Open
 * notes where the data chunk starts and how many whole frames it holds. ReadSamples opens the path
 * again later and relies on those numbers.
 */
#include "platform/audio/WaveFile.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <string>

namespace corvel {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers and samples are read as they lie in the file");

constexpr int plainSamples = 1;
constexpr int bytesPerSample = 2;

struct FormatChunk {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;

    bool IsSupported() const {
        return encoding == plainSamples && (channels == 1 || channels == 2) && sampleRate > 0 &&
               bitsPerSample == 8 * bytesPerSample;
    }
};

template <class T>
T Read(std::istream& in) {
    T value{};
    in.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

std::string ReadTag(std::istream& in) {
    std::string tag(4, '\0');
    in.read(tag.data(), std::ssize(tag));
    return tag;
}

}  // namespace

std::optional<WaveFile> WaveFile::Open(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::int64_t fileSize = in.tellg();
    in.seekg(0);
    if (ReadTag(in) != "RIFF") return std::nullopt;
    Read<std::uint32_t>(in);
    if (ReadTag(in) != "WAVE") return std::nullopt;

    // All zeros fail IsSupported, so a data chunk met before a usable format chunk is skipped like
    // an unknown one.
    FormatChunk format{};
    while (true) {
        const std::string tag = ReadTag(in);
        const std::int64_t size = Read<std::uint32_t>(in);
        // This is also the way out of the loop when no usable data chunk turns up, because reads
        // past the last chunk fail.
        if (!in) return std::nullopt;
        const std::int64_t start = in.tellg();
        if (tag == "fmt ") format = Read<FormatChunk>(in);
        if (tag == "data" && format.IsSupported()) {
            WaveFile file;
            file.path = path;
            file.channels = format.channels;
            file.sampleRate = format.sampleRate;
            file.samplesOffset = start;
            // The stated size may exceed what the file holds, so the smaller one counts, and the
            // division drops an incomplete last frame: 1000 bytes stated but 403 left in stereo
            // give 403 / 4 = 100 frames.
            file.frames = std::min(size, fileSize - start) / (static_cast<long>(format.channels) * bytesPerSample);
            return file;
        }
        // Chunks are padded to an even size.
        in.seekg(start + size + size % 2);
    }
}

std::vector<std::int16_t> WaveFile::ReadSamples() const {
    // The vector starts zeroed, which is what turns a short or failed read into silence.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * channels));
    std::ifstream in(path, std::ios::binary);
    in.seekg(samplesOffset);
    in.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * bytesPerSample);
    return samples;
}

}  // namespace corvel
