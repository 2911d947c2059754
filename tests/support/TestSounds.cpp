/*
 * Builds WAV files in memory and turns them into clips backed by files in a temporary folder.
 */
#include "tests/support/TestSounds.h"

#include <cmath>
#include <cstdint>
#include <fstream>

namespace corvel {
namespace {

constexpr uint32_t sampleRate = 8000;

std::string Number(uint32_t value, size_t bytes) {
    std::string text;
    // Lowest byte first, as WAV wants it: 8000 in 4 bytes is 40 1F 00 00.
    for (size_t i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
    return text;
}

std::string Chunk(const std::string& tag, const std::string& body) {
    // The size leaves out the padding byte that brings an odd body to an even length.
    return tag + Number(body.size(), 4) + body + std::string(body.size() % 2, '\0');
}

}  // namespace

std::string WaveBytes(float seconds) {
    std::string samples;
    // Only the low 16 bits are kept, so the count starts again at 0 after 65536 samples.
    for (uint32_t i = 0; i < std::lround(seconds * sampleRate); ++i) samples += Number(i, 2);
    const std::string format =
        Number(1, 2) + Number(1, 2) + Number(sampleRate, 4) + Number(2 * sampleRate, 4) + Number(2, 2) + Number(16, 2);
    // The LIST chunk has 3 bytes and one of padding, so a reader must skip both to find the data.
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("LIST", "odd") + Chunk("data", samples));
}

AudioClipPtr TestSounds::Clip(const std::string& name, float seconds) const {
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is opened.
    std::ofstream(folder / name, std::ios::binary) << WaveBytes(seconds);
    return std::make_shared<AudioClip>(name, WaveFile::Open(folder / name).value());
}

}  // namespace corvel
