#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/WindowEvent.h"

struct SDL_Window;
union SDL_Event;

namespace corvel {

/// The game's one window and the source of everything that the player does.
class Window {
public:
    struct Options {
        std::string title;
        /// Without one, the window is upright and as tall as the display allows.
        std::optional<glm::ivec2> size;
        /// A surface that can be drawn on and read back, and needs no display.
        bool offscreen = false;
    };

    /// Throws `std::runtime_error`, with one line for the player, if there is no display.
    explicit Window(const Options& options);
    ~Window();

    /// For the renderer.
    SDL_Window* Handle() const { return handle.get(); }

    glm::ivec2 PixelSize() const;
    /// Zero if the display does not say.
    float DotsPerInch() const;

    /// The next event, if one is waiting. SIGINT and SIGTERM arrive as `WindowChange::CloseRequested`.
    std::optional<WindowEvent> Poll();
    /// Sleeps until there is something to poll, or for `limit` at most.
    void WaitForEvent(std::chrono::milliseconds limit);

    /// Does nothing while no window is open.
    static void CopyToClipboard(const std::string& text);
    /// Shows the on-screen keyboard of a device that has one, and lets typed text through.
    static void SetTyping(bool typing);

private:
    /// Keeps the video system open for as long as the window needs it.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    std::optional<WindowEvent> Translate(const SDL_Event& event) const;
    glm::vec2 FromFraction(glm::vec2 fractionFromTopLeft) const;
    glm::vec2 FromPoints(int x, int y) const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> handle;
};

}  // namespace corvel
