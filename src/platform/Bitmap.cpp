/*
 * Decodes, measures, encodes, scales, crops and pastes pictures held as rows of four-byte pixels.
 * Colours are premultiplied by alpha on decoding and stay so while the picture is worked on;
 * EncodePng turns them back, since PNG stores straight colours. Decode relies on Measure to refuse
 * unusable sizes before memory is set aside. Resized averages areas when neither side grows and
 * leaves the other cases to stb.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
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

// Pixels are handed to the libraries as raw bytes, so Pixel has to remain four bytes in the order
// r, g, b, a.
constexpr int channels = sizeof(Pixel);
constexpr int alphaChannel = 3;
/// A few bytes of header can claim any size, and some pictures come from the network.
constexpr int longestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Whatever fails this test is treated as WebP by the callers.
bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

Pixel Premultiplied(Pixel p) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255, which is 100.
    const auto scale = [&](uint8_t value) { return static_cast<uint8_t>((value * p.a + 127) / 255); };
    return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

Pixel Straight(Pixel p) {
    // Alpha 0 would divide by zero, and at 255 both forms are the same.
    if (p.a == 0 || p.a == 255) return p;
    const auto scale = [&](uint8_t value) {
        // The way back is not exact: 100 at alpha 128 gives 25564 / 128, so 199 where 200 went in.
        // The cap catches a colour greater than its alpha, which would not fit a byte.
        return static_cast<uint8_t>(std::min((value * 255 + p.a / 2) / p.a, 255));
    };
    return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

/// How much each pixel of a row or column of `from` pixels adds to each of `to` pixels that cover the same length. The
/// weights of each pixel of the result add up to `Taps::one`.
struct Taps {
    static constexpr uint32_t one = 1 << 16;
    struct Span {
        int first = 0;
        int count = 0;
        size_t weights = 0;
    };
    std::vector<Span> spans;
    std::vector<uint32_t> weights;

    // From 3 pixels to 2, each target covers 1.5 sources. The first takes all of pixel 0 and half
    // of pixel 1, with weights 43691 and 21845; the second mirrors it.
    Taps(int from, int to) : spans(to) {
        const double scale = static_cast<double>(from) / to;
        for (int target = 0; target < to; ++target) {
            const double begin = target * scale;
            // Floating point can carry the last end slightly past `from`, and the rounding up
            // below would then take in a pixel that does not exist.
            const double end = std::min((target + 1) * scale, static_cast<double>(from));
            Span& span = spans[target];
            span.first = static_cast<int>(begin);
            span.count = std::max(1, static_cast<int>(std::ceil(end)) - span.first);
            span.weights = weights.size();
            // Rounding can push the sum above `one`. The unsigned difference then wraps round, and
            // adding it to the largest weight wraps back to the right result.
            uint32_t sum = 0;
            for (int source = span.first; source < span.first + span.count; ++source) {
                const double covered = std::min(end, source + 1.0) - std::max(begin, static_cast<double>(source));
                const auto weight = static_cast<uint32_t>(std::lround(std::max(covered, 0.0) / scale * one));
                weights.push_back(weight);
                sum += weight;
            }
            // The rounding is made up on the largest weight, so that nothing is darkened or brightened.
            auto largest = std::max_element(weights.begin() + static_cast<std::ptrdiff_t>(span.weights), weights.end());
            *largest += one - sum;
        }
    }
};

/// Each pixel of the result is the mean of the area of `source` that it covers. Exact for premultiplied pixels, and
/// many times quicker than a general filter; only for a picture that grows smaller on both axes.
void Shrink(const Pixel* source, glm::ivec2 from, Pixel* target, glm::ivec2 to) {
    const Taps across(from.x, to.x);
    const Taps down(from.y, to.y);
    // One row of the result at a time: the rows of `source` that it covers are added up, then narrowed.
    std::vector<uint32_t> row(static_cast<size_t>(from.x) * channels);
    for (int y = 0; y < to.y; ++y) {
        const Taps::Span& rows = down.spans[y];
        std::ranges::fill(row, 0);
        for (int i = 0; i < rows.count; ++i) {
            const uint32_t weight = down.weights[rows.weights + i];
            const auto* line = &source[static_cast<size_t>(rows.first + i) * from.x].r;
            // Fits 32 bits, because the weights of the covered rows add up to 65536: at most 255 *
            // 65536 in each value.
            for (size_t value = 0; value < row.size(); ++value) row[value] += line[value] * weight;
        }
        Pixel* out = target + static_cast<size_t>(y) * to.x;
        for (const Taps::Span& columns : across.spans) {
            // The second weighting multiplies by up to 65536 again, which needs 64 bits.
            std::array<uint64_t, channels> sum{};
            for (int i = 0; i < columns.count; ++i) {
                const uint64_t weight = across.weights[columns.weights + i];
                const uint32_t* pixel = &row[static_cast<size_t>(columns.first + i) * channels];
                for (int c = 0; c < channels; ++c) sum[c] += pixel[c] * weight;
            }
            const auto value = [&](int c) {
                // Both weightings together scale by 2^32, which the shift removes; adding 2^31
                // first rounds to nearest.
                return static_cast<uint8_t>(std::min<uint64_t>((sum[c] + (uint64_t{1} << 31)) >> 32, 255));
            };
            *out++ = {value(0), value(1), value(2), value(3)};
        }
    }
}

}  // namespace

// Negative sides become 0. The parameter hides the member, so `this->` is needed to get the
// clamped height, and the size has to be initialised before the pixels.
Bitmap::Bitmap(glm::ivec2 size, Pixel fill) : size(glm::max(size, 0)), pixels(Index(0, this->size.y), fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const std::optional<glm::ivec2> size = Measure(bytes);
    if (!size) return std::nullopt;
    if (!IsPngOrJpeg(bytes)) {
        // Straight into the bitmap: the pictures of a scene's first frame are mostly WebP, and the launch waits for
        // them.
        Bitmap bitmap(*size);
        auto* target = reinterpret_cast<uint8_t*>(bitmap.pixels.data());
        const size_t length = bitmap.pixels.size() * channels;
        // The stride is given in bytes, without padding. WebP delivers straight colours, hence the
        // pass that follows.
        if (!WebPDecodeRGBAInto(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), target, length,
                                size->x * channels)) {
            return std::nullopt;
        }
        for (Pixel& pixel : bitmap.pixels) {
            if (pixel.a != 255) pixel = Premultiplied(pixel);
        }
        return bitmap;
    }
    // The 1 makes SDL_image close the stream itself, whether or not the picture loads.
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    // RGBA32 means r, g, b, a in memory order on any machine, as Pixel needs.
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    // Rows of four-byte pixels are never padded.
    Bitmap bitmap({rgba->w, rgba->h});
    const std::span source(static_cast<const Pixel*>(rgba->pixels), bitmap.pixels.size());
    std::ranges::transform(source, bitmap.pixels.begin(), Premultiplied);
    return bitmap;
}

std::optional<glm::ivec2> Bitmap::Measure(std::string_view bytes) {
    // The decoders for PNG and JPEG take the length as an int.
    if (bytes.empty() || bytes.size() > INT_MAX) return std::nullopt;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    glm::ivec2 found{0, 0};
    const bool known = IsPngOrJpeg(bytes)
                           ? stbi_info_from_memory(data, static_cast<int>(bytes.size()), &found.x, &found.y, nullptr)
                           : WebPGetInfo(data, bytes.size(), &found.x, &found.y);
    // Refuses a side below 1 or above the limit, going by the header alone; the pixel data can
    // still turn out to be broken in Decode.
    if (!known || std::min(found.x, found.y) < 1 || std::max(found.x, found.y) > longestSide) return std::nullopt;
    return found;
}

std::string Bitmap::EncodePng() const {
    if (pixels.empty()) return {};
    const bool opaque = std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
    // The index of alpha is also the number of colour channels before it, so an opaque picture is
    // stored with 3 bytes a pixel.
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
    // A stride of 0 tells stb that the rows are tightly packed.
    stbi_write_png_to_func(append, &bytes, size.x, size.y, stored, straight.data(), 0);
    return bytes;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    if (bytes.empty()) return false;
    std::ofstream stream(file, std::ios::binary);
    // The flush comes before the stream's state is read, so that a failure to write out buffered
    // bytes is reported too.
    return static_cast<bool>(stream << bytes << std::flush);
}

Bitmap Bitmap::Resized(glm::ivec2 newSize) const {
    if (newSize == size) return *this;
    Bitmap result(newSize);
    if (pixels.empty() || result.pixels.empty()) return result;
    // One growing side is enough to rule out Shrink: 100 x 100 to 50 x 200 goes to stb.
    if (newSize.x <= size.x && newSize.y <= size.y) {
        Shrink(pixels.data(), size, result.pixels.data(), newSize);
        return result;
    }
    stbir_resize_uint8_generic(&pixels.data()->r, size.x, size.y, 0, &result.pixels.data()->r, newSize.x, newSize.y, 0,
                               channels, alphaChannel, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP,
                               STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

// An area that reaches past the picture repeats the nearest edge pixels: three columns from x = -1
// read columns 0, 0 and 1. An empty picture has no edge to repeat, so the result keeps its default
// fill.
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

// Overwrites pixels without blending, and clips what falls outside. A picture 5 wide pasted at x =
// -2 fills columns 0 to 2 from its own columns 2 to 4.
void Bitmap::Paste(const Bitmap& other, glm::ivec2 topLeft) {
    const glm::ivec2 from = glm::max(topLeft, 0);
    const glm::ivec2 to = glm::min(topLeft + other.size, size);
    // Only the width needs a test, since the loop does not run at all without an overlap in
    // height.
    if (to.x <= from.x) return;
    for (int y = from.y; y < to.y; ++y) {
        std::copy_n(&other.At(from.x - topLeft.x, y - topLeft.y), to.x - from.x, &At(from.x, y));
    }
}

}  // namespace corvel
