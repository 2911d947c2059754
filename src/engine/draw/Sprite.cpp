/*
 * Gives each sprite a generator that makes scaled copies, and runs it only when the atlas calls
 * the painter that PatchFor hands over. For resources the generator is FileCopy, which prefers a
 * pending result of DecodeAhead and otherwise uses the recently decoded files. Both stores are
 * static and have no lock, so the functions that touch them must be called from one thread; the
 * worker started by DecodeAhead uses only its own captured values.
 */
#include "engine/draw/Sprite.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <unordered_map>
#include <utility>

#include "engine/draw/Atlas.h"
#include "engine/draw/MeshFinish.h"
#include "engine/resources/Resources.h"
#include "platform/Log.h"

namespace corvel {
namespace {

constexpr float coarsestSide = 16;
// Must stay below 4096, because PatchFor packs each side into 12 bits of the atlas key.
constexpr int finestSide = 4000;
constexpr size_t filesKeptDecoded = 8;

/// A picture that grows into view is wanted at several sizes in a row, so the last few files stay decoded.
const Bitmap& Remember(const std::string& path, std::optional<Bitmap> decoded) {
    // Entries leave in order of arrival, not of last use. A returned reference holds until its
    // entry is the oldest of eight and a new path pushes it out.
    static std::deque<std::pair<std::string, Bitmap>> recent;
    for (const auto& [known, bitmap] : recent) {
        if (known == path) return bitmap;
    }
    if (!decoded) decoded = Bitmap::Decode(Resources::ReadFile(path).value_or(""));
    if (!decoded) Log::Error("The picture " + path + " could not be decoded");
    if (recent.size() == filesKeptDecoded) recent.pop_front();
    // A failed decode is stored as a default Bitmap, so the file is not read and logged again
    // while the entry lasts.
    return recent.emplace_back(path, std::move(decoded).value_or(Bitmap())).second;
}

/// What `DecodeAhead` makes: the file's picture, and the copy of it that the first frame will want, if that is known.
struct Ahead {
    std::optional<Bitmap> decoded;
    Bitmap copy;
};

/// By path. Only the decoding and scaling run elsewhere: the files are read here.
std::unordered_map<std::string, std::future<Ahead>>& DecodingAhead() {
    static std::unordered_map<std::string, std::future<Ahead>> pending;
    return pending;
}

/// Copies are half an octave apart: near enough that the renderer's filter skips no pixel of the one it is given.
int CopySide(int full, float wanted) {
    const auto fullSide = static_cast<float>(full);
    // For a full side of 1000 and a wanted 300, the ratio 3.33 gives 3 half octaves and a side of
    // 354. Rounding the steps down keeps the copy no smaller than wanted, unless the full side or
    // the cap is smaller.
    const float steps = std::floor(2 * std::log2(fullSide / std::max(coarsestSide, wanted)));
    const float side = steps > 0 ? std::ceil(fullSide / std::exp2(steps / 2)) : fullSide;
    return std::min(static_cast<int>(side), finestSide);
}

/// The picture of the file at `path`, at `size`.
Bitmap FileCopy(const std::string& path, glm::ivec2 size) {
    auto& pending = DecodingAhead();
    const auto ahead = pending.find(path);
    if (ahead == pending.end()) return Remember(path, std::nullopt).Resized(size);
    // Waits for the worker if it is still busy. A future yields its value only once, so the entry
    // is erased and later calls go through Remember.
    Ahead done = ahead->second.get();
    pending.erase(ahead);
    // Called even when the finished copy fits, so that the next size wanted finds the file
    // decoded.
    const Bitmap& decoded = Remember(path, std::move(done.decoded));
    return done.copy.Size() == size ? std::move(done.copy) : decoded.Resized(size);
}

Pixel Restyled(Pixel pixel, Sprite::Look look) {
    if (look == Sprite::Look::Silhouette) return Pixel::White(pixel.a);
    // The levels stay on the scale of 0 to 255, so that the grey can be cast straight back to a
    // byte.
    const Color levels{static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b)};
    const auto grey = static_cast<uint8_t>(Toned(levels, 1).r);
    return {grey, grey, grey, pixel.a};
}

}  // namespace

SpritePtr Sprite::Load(std::string_view name) {
    return Resources::Load<Sprite>(name);
}

SpritePtr Sprite::FromBitmap(Bitmap bitmap, std::string name) {
    // Shared, because PatchFor copies the generator into each painter and the pixels should not be
    // copied along.
    const auto source = std::make_shared<const Bitmap>(std::move(bitmap));
    return Generated(source->Size(), [source](glm::ivec2 wanted) { return source->Resized(wanted); }, std::move(name));
}

SpritePtr Sprite::FromBytes(std::string_view bytes, std::string name) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? FromBitmap(*std::move(bitmap), std::move(name)) : nullptr;
}

SpritePtr Sprite::Generated(glm::ivec2 size, Generator generator, std::string name) {
    return std::make_shared<Sprite>(std::move(name), size, std::move(generator));
}

void Sprite::DecodeAhead(std::string_view name, std::optional<Vec2> pixels) {
    for (const char* extension : {".webp", ".png"}) {
        std::string path = "sprites/" + std::string(name) + extension;
        std::optional<std::string> bytes = Resources::ReadFile(path);
        if (!bytes) continue;
        DecodingAhead().try_emplace(
            std::move(path), std::async(std::launch::async, [bytes = *std::move(bytes), pixels] {
                Ahead done{Bitmap::Decode(bytes), {}};
                if (done.decoded && pixels) {
                    const glm::ivec2 full = done.decoded->Size();
                    // Uses the same rounding as PatchFor; a copy of any other size would be
                    // dropped by FileCopy and scaled again.
                    done.copy = done.decoded->Resized({CopySide(full.x, pixels->x), CopySide(full.y, pixels->y)});
                }
                return done;
            }));
        return;
    }
}

SpritePtr Sprite::LoadResource(const std::string& name) {
    for (const char* extension : {".webp", ".png"}) {
        const std::string path = "sprites/" + name + extension;
        const std::optional<std::string> bytes = Resources::ReadFile(path);
        if (!bytes) continue;
        // Only the size is kept here; the generator captures the path, not the bytes. A missing
        // file yields null, but one that cannot be measured throws.
        const std::optional<glm::ivec2> size = Bitmap::Measure(*bytes);
        if (!size) throw std::runtime_error(path + " is not a picture");
        return Generated(*size, [path](glm::ivec2 wanted) { return FileCopy(path, wanted); }, name);
    }
    return nullptr;
}

Sprite::Sprite(std::string name, glm::ivec2 size, Generator generator)
    : name(std::move(name)),
      size(glm::max(size, 1)),
      generator(std::move(generator)),
      atlasSource(Atlas::NewSource()) {}

Patch Sprite::PatchFor(Vec2 pixels, Look look) const {
    const glm::ivec2 copySize(CopySide(size.x, pixels.x), CopySide(size.y, pixels.y));
    const Atlas::Key key{atlasSource,
                         static_cast<uint64_t>(copySize.x | copySize.y << 12 | static_cast<int>(look) << 24)};
    if (auto found = Atlas::Find(key)) return *std::move(found);

    // Captures a copy of the generator instead of the sprite, since the painter may run after the
    // sprite is gone.
    return Atlas::Add(key, copySize, [generate = generator, copySize, look] {
        Bitmap copy = generate(copySize);
        if (look == Look::Plain) return copy;
        for (Pixel& pixel : copy.Pixels()) pixel = Restyled(pixel, look);
        return copy;
    });
}

}  // namespace corvel
