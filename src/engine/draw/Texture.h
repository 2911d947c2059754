#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "platform/Bitmap.h"
#include "platform/Renderer.h"

namespace corvel {

/// Makes pixels on demand. It may be called late, more than once, or never.
using Painter = std::function<Bitmap()>;

/// Pixels for the renderer, which are only painted when a frame that uses them is really rendered.
class Texture {
public:
    explicit Texture(glm::ivec2 size) : size(size) {}

    glm::ivec2 Size() const { return size; }
    void Paint(glm::ivec2 topLeft, Painter painter);

    /// Paints and uploads whatever the renderer does not have yet.
    const Renderer::TextureHandle& Realize(Renderer& renderer);

private:
    struct Stroke {
        glm::ivec2 topLeft;
        Painter painter;
    };

    glm::ivec2 size;
    std::vector<Stroke> strokes;
    size_t uploaded = 0;
    Renderer::TextureHandle handle;
};

/// A rectangle of a texture, which it keeps alive.
struct Patch {
    std::shared_ptr<Texture> texture;
    Vec2 uvBottomLeft{0, 0};
    Vec2 uvTopRight{0, 0};

    /// The texture coordinate of a point, given from (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Uv(Vec2 fraction) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * fraction; }
};

}  // namespace corvel
