#pragma once

#include <functional>
#include <memory>
#include <span>

#include <glm/vec2.hpp>

#include "platform/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace corvel {

class Window;

/// Puts textured triangles on a window. Positions are pixels from the top left.
class Renderer {
public:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        Pixel color;
    };

    struct Area {
        glm::ivec2 topLeft{0, 0};
        glm::ivec2 size{0, 0};

        bool operator==(const Area&) const = default;
    };

    /// Frees its texture when the last copy goes. It may outlive the renderer.
    struct TextureHandle {
        std::shared_ptr<SDL_Texture> texture;
        std::weak_ptr<SDL_Renderer> owner;
    };

    /// Throws `std::runtime_error`, with one line for the player, if the window cannot be drawn on.
    explicit Renderer(Window& window);

    TextureHandle CreateTexture(glm::ivec2 size);
    void Upload(const TextureHandle& texture, glm::ivec2 topLeft, const Bitmap& bitmap);
    bool Holds(const TextureHandle& texture) const { return texture.owner.lock() == handle; }

    /// Only from within the `draw` of `Present` or `Capture`.
    void Draw(const TextureHandle& texture, Area clip, std::span<const Vertex> vertices, std::span<const int> indices);

    /// Shows what `draw` draws.
    void Present(const std::function<void()>& draw);
    /// Reads back what `draw` draws, and leaves the window alone.
    Bitmap Capture(glm::ivec2 size, const std::function<void()>& draw);

private:
    TextureHandle NewTexture(glm::ivec2 size, int access);
    void Clear();

    std::shared_ptr<SDL_Renderer> handle;
};

}  // namespace corvel
