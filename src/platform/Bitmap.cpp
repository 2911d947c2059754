#include "platform/Bitmap.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <memory>

#include <SDL_image.h>
#include <glm/common.hpp>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>
#include <webp/decode.h>

namespace corvel {
namespace {

constexpr int channels = sizeof(Pixel);
constexpr int alphaChannel = 3;
/// A few bytes of header can claim any size, and some pictures come from the network.
constexpr int longestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

Pixel Premultiplied(Pixel p) {
    const auto scale = [&](uint8_t value) { return static_cast<uint8_t>((value * p.a + 127) / 255); };
    return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

Pixel Straight(Pixel p) {
    if (p.a == 0 || p.a == 255) return p;
    const auto scale = [&](uint8_t value) {
        return static_cast<uint8_t>(std::min((value * 255 + p.a / 2) / p.a, 255));
    };
    return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 size, Pixel fill) : size(glm::max(size, 0)), pixels(Index(0, this->size.y), fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (!Measure(bytes)) return std::nullopt;
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    // Rows of four-byte pixels are never padded.
    Bitmap bitmap({rgba->w, rgba->h});
    const std::span source(static_cast<const Pixel*>(rgba->pixels), bitmap.pixels.size());
    std::ranges::transform(source, bitmap.pixels.begin(), Premultiplied);
    return bitmap;
}

std::optional<glm::ivec2> Bitmap::Measure(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return std::nullopt;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    glm::ivec2 found{0, 0};
    const bool known = IsPngOrJpeg(bytes)
                           ? stbi_info_from_memory(data, static_cast<int>(bytes.size()), &found.x, &found.y, nullptr)
                           : WebPGetInfo(data, bytes.size(), &found.x, &found.y);
    if (!known || std::min(found.x, found.y) < 1 || std::max(found.x, found.y) > longestSide) return std::nullopt;
    return found;
}

std::string Bitmap::EncodePng() const {
    if (pixels.empty()) return {};
    const bool opaque = std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
    const int stored = opaque ? alphaChannel : channels;
    std::vector<uint8_t> straight;
    straight.reserve(pixels.size() * stored);
    for (const Pixel pixel : pixels) {
        const auto [r, g, b, a] = Straight(pixel);
        for (const uint8_t value : {r, g, b}) straight.push_back(value);
        if (!opaque) straight.push_back(a);
    }

    std::string bytes;
    const auto append = [](void* target, void* data, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), count);
    };
    stbi_write_png_to_func(append, &bytes, size.x, size.y, stored, straight.data(), 0);
    return bytes;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    if (bytes.empty()) return false;
    std::ofstream stream(file, std::ios::binary);
    return static_cast<bool>(stream << bytes << std::flush);
}

Bitmap Bitmap::Resized(glm::ivec2 newSize) const {
    if (newSize == size) return *this;
    Bitmap result(newSize);
    if (pixels.empty() || result.pixels.empty()) return result;
    stbir_resize_uint8_generic(&pixels.data()->r, size.x, size.y, 0, &result.pixels.data()->r, newSize.x, newSize.y, 0,
                               channels, alphaChannel, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP,
                               STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

Bitmap Bitmap::Cropped(glm::ivec2 topLeft, glm::ivec2 areaSize) const {
    Bitmap result(areaSize);
    if (pixels.empty()) return result;
    Pixel* target = result.pixels.data();
    for (int y = 0; y < result.size.y; ++y) {
        const Pixel* row = &At(0, std::clamp(topLeft.y + y, 0, size.y - 1));
        for (int x = 0; x < result.size.x; ++x) *target++ = row[std::clamp(topLeft.x + x, 0, size.x - 1)];
    }
    return result;
}

void Bitmap::Paste(const Bitmap& other, glm::ivec2 topLeft) {
    const glm::ivec2 from = glm::max(topLeft, 0);
    const glm::ivec2 to = glm::min(topLeft + other.size, size);
    if (to.x <= from.x) return;
    for (int y = from.y; y < to.y; ++y) {
        std::copy_n(&other.At(from.x - topLeft.x, y - topLeft.y), to.x - from.x, &At(from.x, y));
    }
}

}  // namespace corvel
