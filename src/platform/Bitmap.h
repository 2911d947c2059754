#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace corvel {

/// Red, green and blue are already multiplied by alpha, so that filtering never darkens an edge.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static constexpr Pixel White(uint8_t coverage = 255) { return {coverage, coverage, coverage, coverage}; }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, row by row from the top.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = {});

    /// From the bytes of a PNG, JPEG or WebP file; none for anything else.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// The size that `Decode` would give, at next to no cost.
    static std::optional<glm::ivec2> Measure(std::string_view bytes);
    std::string EncodePng() const;
    /// False if the file could not be written.
    bool SavePng(const std::filesystem::path& file) const;

    glm::ivec2 Size() const { return size; }
    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    Bitmap Resized(glm::ivec2 newSize) const;
    /// Whatever of the area lies outside the picture repeats its edge.
    Bitmap Cropped(glm::ivec2 topLeft, glm::ivec2 areaSize) const;
    /// Replaces the pixels under `other`, as far as it lies inside.
    void Paste(const Bitmap& other, glm::ivec2 topLeft);

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * size.x + x; }

    glm::ivec2 size{0, 0};
    std::vector<Pixel> pixels;
};

}  // namespace corvel
