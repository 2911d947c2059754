/*
 * Packs small pictures into one shared page and gives larger ones a texture of their own, which is
 * held weakly. Callers look a key up with `Find` and `Add` what is missing, within the build
 * function that `Fill` runs. When that pass overflows the page, `Fill` repeats it on a fresh one,
 * which grows until it is at most half full or at its largest. A restart drops the page's patches
 * and changes the generation, but keeps the large patches.
 */
#include "engine/draw/Atlas.h"

#include <unordered_map>
#include <utility>

#include <stb_rect_pack.h>

namespace corvel {
namespace {

constexpr int firstPageSide = 2048;
constexpr int largestPageSide = 4096;
/// A picture with a longer side is not worth the room.
constexpr int largestSharedSide = 400;
/// The copy of its own edge that each picture is framed with.
constexpr int frame = 1;
/// A page that one frame fills beyond this would soon overflow again.
constexpr float crowded = 0.5F;
constexpr Atlas::Key whiteKey{0, 0};

struct KeyHash {
    size_t operator()(const Atlas::Key& key) const { return (key.source * 0x9E3779B97F4A7C15U) ^ key.variant; }
};

Patch PaintOn(std::shared_ptr<Texture> texture, glm::ivec2 topLeft, glm::ivec2 size, Painter painter) {
    texture->Paint(topLeft, [size, painter = std::move(painter)] {
        // The crop starts one pixel outside the bitmap, so a 10 by 6 picture is painted as 12 by
        // 8.
        return painter().Cropped(glm::ivec2(-frame), size + 2 * frame);
    });
    const Vec2 from = Vec2(topLeft + frame) / Vec2(texture->Size());
    const Vec2 to = Vec2(topLeft + frame + size) / Vec2(texture->Size());
    // The frame is left out and y is swapped, as texture rows run down. A picture 6 high at the
    // top of a 2048 page has 7/2048 as its bottom and 1/2048 as its top.
    return {std::move(texture), {from.x, to.y}, {to.x, from.y}};
}

Patch PaintAlone(glm::ivec2 size, Painter painter) {
    return PaintOn(std::make_shared<Texture>(size + 2 * frame), {0, 0}, size, std::move(painter));
}

class Page {
public:
    explicit Page(glm::ivec2 size) : texture(std::make_shared<Texture>(size)), nodes(size.x) {
        stbrp_init_target(&packer, size.x, size.y, nodes.data(), size.x);
    }
    // The packer points into `nodes` and into itself, so a copy would work on the original's
    // memory.
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    /// What finds no room gets a texture of its own, so that the frame can still be drawn.
    Patch Add(glm::ivec2 size, Painter painter) {
        stbrp_rect place{.w = size.x + 2 * frame, .h = size.y + 2 * frame};
        // Counted even if no room is found, so that `IsCrowded` judges by all that was asked for.
        usedArea += static_cast<float>(place.w * place.h);
        if (stbrp_pack_rects(&packer, &place, 1)) return PaintOn(texture, {place.x, place.y}, size, std::move(painter));
        overflowed = true;
        return PaintAlone(size, std::move(painter));
    }

    glm::ivec2 Size() const { return texture->Size(); }
    bool IsCrowded() const { return overflowed || usedArea > crowded * static_cast<float>(Size().x * Size().y); }

    std::unordered_map<Atlas::Key, Patch, KeyHash> patches;
    bool overflowed = false;

private:
    std::shared_ptr<Texture> texture;
    std::vector<stbrp_node> nodes;
    stbrp_context packer{};
    float usedArea = 0;
};

/// A patch that lasts only while some mesh uses it.
struct LargePatch {
    std::weak_ptr<Texture> texture;
    Vec2 uvBottomLeft;
    Vec2 uvTopRight;
};

std::unique_ptr<Page> page;
std::unordered_map<Atlas::Key, LargePatch, KeyHash> largePatches;
uint32_t generation = 1;
// White has source 0, so the first `NewSource` gives 1 and cannot clash with it.
uint64_t lastSource = whiteKey.source;

Page& CurrentPage() {
    if (!page) page = std::make_unique<Page>(glm::ivec2(firstPageSide));
    return *page;
}

void Restart(glm::ivec2 size) {
    page = std::make_unique<Page>(size);
    ++generation;
}

}  // namespace

uint64_t Atlas::NewSource() {
    return ++lastSource;
}

std::optional<Patch> Atlas::Find(Key key) {
    const auto& patches = CurrentPage().patches;
    if (const auto shared = patches.find(key); shared != patches.end()) return shared->second;
    const auto large = largePatches.find(key);
    if (large == largePatches.end() || large->second.texture.expired()) return std::nullopt;
    return Patch{large->second.texture.lock(), large->second.uvBottomLeft, large->second.uvTopRight};
}

Patch Atlas::Add(Key key, glm::ivec2 size, Painter painter) {
    size = glm::clamp(size, 0, largestPageSide);
    if (std::max(size.x, size.y) <= largestSharedSide) {
        return CurrentPage().patches[key] = CurrentPage().Add(size, std::move(painter));
    }
    // Entries whose texture has gone are swept here, so that the map does not keep growing.
    std::erase_if(largePatches, [](const auto& entry) { return entry.second.texture.expired(); });
    Patch patch = PaintAlone(size, std::move(painter));
    largePatches[key] = {patch.texture, patch.uvBottomLeft, patch.uvTopRight};
    return patch;
}

Patch Atlas::White() {
    if (auto found = Find(whiteKey)) return *std::move(found);
    return Add(whiteKey, {2, 2}, [] { return Bitmap({2, 2}, Pixel::White()); });
}

uint32_t Atlas::Generation() {
    return generation;
}

void Atlas::Fill(const std::function<void()>& build) {
    build();
    if (!CurrentPage().overflowed) return;

    // The first retry keeps the size, since the page may have been full of pictures that this
    // frame no longer needs.
    glm::ivec2 size = page->Size();
    while (true) {
        Restart(size);
        build();
        // A page of 2048 by 2048 grows to 4096 by 2048, then to 4096 by 4096. The height is
        // doubled last, so it alone tells when to stop.
        if (!page->IsCrowded() || size.y == largestPageSide) break;
        (size.x == size.y ? size.x : size.y) *= 2;
    }
    // Even the largest page may have overflowed. Left set, the mark would make every later `Fill`
    // restart, although the leftovers have textures of their own.
    page->overflowed = false;
}

}  // namespace corvel
