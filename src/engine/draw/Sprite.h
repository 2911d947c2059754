#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/draw/Texture.h"

namespace corvel {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// A picture. It holds no pixels until it is shown, and is shown from a copy scaled down to suit the screen.
class Sprite {
public:
    /// Draws a picture at the size asked for.
    using Generator = std::function<Bitmap(glm::ivec2 size)>;
    enum class Look { Plain, Toned, Silhouette };

    /// The resource `sprites/<name>.webp` or `.png`; none if there is no such picture. One name gives one object.
    static SpritePtr Load(std::string_view name);
    static SpritePtr FromBitmap(Bitmap bitmap, std::string name = "");
    /// From the bytes of a PNG, JPEG or WebP file; none for anything else.
    static SpritePtr FromBytes(std::string_view bytes, std::string name = "");
    /// `generator` is never asked for more than `size`.
    static SpritePtr Generated(glm::ivec2 size, Generator generator, std::string name = "");
    /// Starts decoding the resource `name` on another thread, for a picture that the first frame of a scene will show
    /// and that would keep it waiting; if it is known to cover `pixels` of the screen, its copy for them is made too.
    /// Nothing is drawn differently or later.
    static void DecodeAhead(std::string_view name, std::optional<Vec2> pixels = std::nullopt);

    /// For `Resources`.
    static SpritePtr LoadResource(const std::string& name);

    Sprite(std::string name, glm::ivec2 size, Generator generator);

    const std::string& Name() const { return name; }
    /// In pixels.
    Vec2 Size() const { return size; }

    /// The picture, fine enough to cover `pixels` of the screen.
    Patch PatchFor(Vec2 pixels, Look look = Look::Plain) const;

private:
    std::string name;
    glm::ivec2 size;
    Generator generator;
    uint64_t atlasSource;
};

}  // namespace corvel
