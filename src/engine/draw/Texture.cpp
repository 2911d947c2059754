/*
 * Records strokes and paints them on upload; they are all kept, so that a texture the renderer no
 * longer holds can be repainted from the first.
 */
#include "engine/draw/Texture.h"

#include <utility>

namespace corvel {

void Texture::Paint(glm::ivec2 topLeft, Painter painter) {
    strokes.push_back({topLeft, std::move(painter)});
}

const Renderer::TextureHandle& Texture::Realize(Renderer& renderer) {
    if (!renderer.Holds(handle)) {
        handle = renderer.CreateTexture(size);
        uploaded = 0;
    }
    while (uploaded < strokes.size()) {
        const Stroke& stroke = strokes[uploaded++];
        renderer.Upload(handle, stroke.topLeft, stroke.painter());
    }
    return handle;
}

}  // namespace corvel
