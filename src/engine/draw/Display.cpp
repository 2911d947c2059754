#include "engine/draw/Display.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/draw/DrawList.h"
#include "engine/draw/Screen.h"
#include "platform/Window.h"

namespace corvel {
namespace {

std::optional<Renderer> windowRenderer;
DrawList drawList;
Display::Statistics statistics;
bool isMeasuring = false;
bool isStale = true;

Renderer& OffscreenRenderer() {
    struct Offscreen {
        Window window{{.size = glm::ivec2(1), .offscreen = true}};
        Renderer renderer{window};
    };
    // Never torn down: by the time that statics are destroyed, the graphics driver has already cleaned up after itself.
    static Offscreen& offscreen = *new Offscreen;
    return offscreen.renderer;
}

}  // namespace

void Display::Open(Window& window) {
    windowRenderer.emplace(window);
    Invalidate();
}

void Display::Close() {
    windowRenderer.reset();
}

void Display::SetMeasuring(bool measuring) {
    isMeasuring = measuring;
}

void Display::Draw() {
    if (!windowRenderer && !isMeasuring) return;
    if (!drawList.Build() && !isStale) return;

    isStale = false;
    ++statistics.framesDrawn;
    statistics.batchesMax = std::max(statistics.batchesMax, drawList.CountBatches());
    if (windowRenderer) windowRenderer->Present([] { drawList.Render(*windowRenderer); });
}

void Display::Invalidate() {
    isStale = true;
}

Bitmap Display::Capture() {
    Renderer& renderer = windowRenderer ? *windowRenderer : OffscreenRenderer();
    // A list of its own, so that the window still learns of what has changed.
    DrawList list;
    list.Build();
    return renderer.Capture(glm::ivec2(Screen::Size()), [&] { list.Render(renderer); });
}

Display::Statistics Display::TakeStatistics() {
    return std::exchange(statistics, {});
}

}  // namespace corvel
