/*
 * Draws textured triangles through SDL, either to the window with `Present` or to an off-screen
 * texture with `Capture`. Both clear the target and then run the caller's `draw`, which issues the
 * `Draw` calls. The renderer is held by a shared pointer that textures only watch, so that they
 * can tell whether it still exists when they are freed.
 */
#include "platform/Renderer.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/Window.h"

namespace corvel {
namespace {

// `Draw` passes the vertices' colours to SDL by casting the pointer.
static_assert(sizeof(Pixel) == sizeof(SDL_Color));

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// The colours are already multiplied by their alpha, so the source is added in full: white at half
// cover is stored as 128 and adds 128, where ordinary blending would halve it again.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

int Pitch(const Bitmap& bitmap) {
    return bitmap.Size().x * static_cast<int>(sizeof(Pixel));
}

}  // namespace

Renderer::Renderer(Window& window) {
    // SDL's own rasteriser is no fallback: it can neither blend premultiplied colours nor filter triangles.
    SDL_Renderer* created = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_ACCELERATED);
    if (!created) Fail("OpenGL is needed to draw the game, and could not be started");
    handle.reset(created, SDL_DestroyRenderer);
}

Renderer::TextureHandle Renderer::CreateTexture(glm::ivec2 size) {
    TextureHandle created = NewTexture(size, SDL_TEXTUREACCESS_STATIC);
    SDL_SetTextureBlendMode(created.texture.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(created.texture.get(), SDL_ScaleModeLinear);
    return created;
}

void Renderer::Upload(const TextureHandle& texture, glm::ivec2 topLeft, const Bitmap& bitmap) {
    const SDL_Rect area{topLeft.x, topLeft.y, bitmap.Size().x, bitmap.Size().y};
    SDL_UpdateTexture(texture.texture.get(), &area, bitmap.Pixels().data(), Pitch(bitmap));
}

void Renderer::Draw(const TextureHandle& texture, Area clip, std::span<const Vertex> vertices,
                    std::span<const int> indices) {
    // `front` needs at least one vertex.
    if (vertices.empty() || indices.empty()) return;
    const SDL_Rect area{clip.topLeft.x, clip.topLeft.y, clip.size.x, clip.size.y};
    // The clip stays set after the call, so each `Draw` sets its own.
    SDL_RenderSetClipRect(handle.get(), &area);
    constexpr int stride = sizeof(Vertex);
    const Vertex& first = vertices.front();
    // SDL reads the fields straight from the interleaved vertices: each pointer starts at the
    // first vertex and moves by a whole `Vertex`.
    SDL_RenderGeometryRaw(handle.get(), texture.texture.get(), &first.position.x, stride,
                          reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride,
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

void Renderer::Present(const std::function<void()>& draw) {
    Clear();
    draw();
    SDL_RenderPresent(handle.get());
}

Bitmap Renderer::Capture(glm::ivec2 size, const std::function<void()>& draw) {
    // Freeing the target, also on the way out of an error, turns the renderer back to the window.
    const TextureHandle target = NewTexture(size, SDL_TEXTUREACCESS_TARGET);
    if (SDL_SetRenderTarget(handle.get(), target.texture.get()) != 0) Fail("the screen could not be captured");
    Clear();
    draw();
    Bitmap shot(size);
    // SDL reads from the current target, so this must come before `target` is freed.
    if (SDL_RenderReadPixels(handle.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.Pixels().data(), Pitch(shot)) != 0) {
        Fail("the screen could not be read back");
    }
    return shot;
}

Renderer::TextureHandle Renderer::NewTexture(glm::ivec2 size, int access) {
    SDL_Texture* created = SDL_CreateTexture(handle.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y);
    if (!created) Fail("a texture could not be made");
    // A renderer takes its textures with it.
    const auto destroy = [owner = std::weak_ptr(handle)](SDL_Texture* texture) {
        // Destroying the renderer has already freed the texture, so freeing it again must be
        // avoided. The weak pointer keeps the texture from holding the renderer alive.
        if (!owner.expired()) SDL_DestroyTexture(texture);
    };
    return {{created, destroy}, handle};
}

void Renderer::Clear() {
    // Lifts the clip that the last `Draw` left behind.
    SDL_RenderSetClipRect(handle.get(), nullptr);
    SDL_SetRenderDrawColor(handle.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(handle.get());
}

}  // namespace corvel
