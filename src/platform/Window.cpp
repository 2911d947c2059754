/*
 * Opens an SDL window and turns SDL's events into the program's own. Video must be up before a
 * window is made, and it refuses to start where nothing would be seen, unless that was asked for.
 * Poll hands out translated events one by one. Touches and the left mouse button both become
 * finger events, with positions in pixels from the bottom left.
 */
#include "platform/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

namespace corvel {
namespace {

constexpr std::int64_t mouseFinger = -1;
constexpr int smallestSide = 200;

glm::ivec2 UprightSizeForDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {540, 960};
    // The rest is for the title bar and a little air.
    const int height = std::min(usable.h * 9 / 10, usable.w * 16 / 9);
    // On a usable area of 1920 by 1080 the height is min(972, 3413) = 972 and the width 546. On a
    // narrow display the second bound keeps the width within it.
    return {height * 9 / 16, height};
}

std::optional<WindowEvent> TranslateChange(const SDL_WindowEvent& event) {
    switch (event.event) {
        // SDL sends this for each change of size, whether by the user or the program.
        // SDL_WINDOWEVENT_RESIZED only follows it, so it is left out and a change is reported
        // once.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowChange::Resized;
        case SDL_WINDOWEVENT_EXPOSED: return WindowChange::Uncovered;
        case SDL_WINDOWEVENT_MINIMIZED: return WindowChange::Minimised;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return WindowChange::Restored;
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowChange::FocusGained;
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowChange::FocusLost;
        default: return std::nullopt;
    }
}

TextEvent Paste() {
    // SDL hands over the buffer, which must go back through SDL_free. It may be null, which pastes
    // nothing.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return {text ? text.get() : ""};
}

std::optional<WindowEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Tested before the repeats are dropped, so that holding the key goes on deleting.
    if (key == SDLK_BACKSPACE) return Key::Backspace;
    // A held back key must not count as the second press that quits.
    if (event.repeat) return std::nullopt;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return Key::Back;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return Key::Enter;
    if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) return Paste();
    return std::nullopt;
}

}  // namespace

Window::Video::Video(bool offscreen) {
    // Hints go in before SDL starts. With these two off, a touch does not come a second time as a
    // mouse event, nor a click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Nobody polls an offscreen window, so a signal turned into an event would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (offscreen) {
        // The override wins over a driver named in the environment; the plain hint for x11 below
        // gives way to it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot be there, and its library would print a complaint of its own if it were tried.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    }
    // Finding no display, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run when the constructor throws, so the subsystem is shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL counts the starts of a subsystem, so others may still be in use; all of SDL goes only
    // when none is left.
    if (!SDL_WasInit(SDL_INIT_EVERYTHING)) SDL_Quit();
}

Window::Window(const Options& options) : video(options.offscreen), handle(nullptr, SDL_DestroyWindow) {
    const glm::ivec2 size = options.size ? *options.size : UprightSizeForDisplay();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const auto open = [&](Uint32 extra) {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | extra);
    };
    handle.reset(open(SDL_WINDOW_OPENGL));
    // Where a window for OpenGL cannot be had, one without it will do.
    if (!handle) handle.reset(open(0));
    if (!handle) throw std::runtime_error(fmt::format("the window could not be opened ({})", SDL_GetError()));
    if (!options.offscreen) SDL_SetWindowMinimumSize(Handle(), smallestSide, smallestSide);
    SetTyping(false);
}

Window::~Window() = default;

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size{};
    SDL_GetWindowSizeInPixels(Handle(), &size.x, &size.y);
    return size;
}

float Window::DotsPerInch() const {
    float dots = 0;
    // Zero stands for a density that SDL cannot tell.
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(Handle()), &dots, nullptr, nullptr) == 0 ? dots : 0;
}

std::optional<WindowEvent> Window::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events without a translation are passed over, so an empty result means that the queue is
        // empty, not that one event was ignored.
        if (auto translated = Translate(event)) return translated;
    }
    return std::nullopt;
}

void Window::WaitForEvent(std::chrono::milliseconds limit) {
    // Given no place to put the event, SDL leaves it in the queue, where Poll finds it.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(limit.count()));
}

void Window::CopyToClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

void Window::SetTyping(bool typing) {
    // SDL's text input needs the video subsystem; without it the request is dropped.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::optional<WindowEvent> Window::Translate(const SDL_Event& event) const {
    using enum FingerEvent::Kind;
    const auto touch = [&](FingerEvent::Kind kind) {
        return FingerEvent{kind, event.tfinger.fingerId, FromFraction({event.tfinger.x, event.tfinger.y})};
    };
    switch (event.type) {
        case SDL_QUIT: return WindowChange::CloseRequested;
        case SDL_WINDOWEVENT: return TranslateChange(event.window);
        case SDL_KEYDOWN: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_FINGERDOWN: return touch(Down);
        case SDL_FINGERMOTION: return touch(Move);
        case SDL_FINGERUP: return touch(Up);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return FingerEvent{event.button.state == SDL_PRESSED ? Down : Up, mouseFinger,
                               FromPoints(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            // Moves without the left button held are dropped, as a finger that is not down sends
            // none.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
            return FingerEvent{Move, mouseFinger, FromPoints(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            return WheelEvent{FromPoints(event.wheel.mouseX, event.wheel.mouseY),
                              {event.wheel.preciseX, event.wheel.preciseY}};
        default: return std::nullopt;
    }
}

glm::vec2 Window::FromFraction(glm::vec2 fractionFromTopLeft) const {
    // SDL measures down from the top, the result up from the bottom: in 800 by 600 pixels, (0.25,
    // 0.25) becomes (200, 450).
    return glm::vec2(fractionFromTopLeft.x, 1 - fractionFromTopLeft.y) * glm::vec2(PixelSize());
}

// On a dense display the mouse moves in points, each of which is several pixels.
glm::vec2 Window::FromPoints(int x, int y) const {
    glm::ivec2 points{};
    SDL_GetWindowSize(Handle(), &points.x, &points.y);
    // Going through the fraction needs no scale factor: (100, 75) in a window of 400 by 300 points
    // is (0.25, 0.25) at any density. The lower bound of 1 avoids dividing by zero.
    return FromFraction(glm::vec2(x, y) / glm::vec2(std::max(points.x, 1), std::max(points.y, 1)));
}

}  // namespace corvel
