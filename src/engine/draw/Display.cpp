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

Bitmap CaptureWith(Renderer& renderer) {
    // A list of its own, so that the window still learns of what has changed.
    DrawList list;
    list.Build();
    return renderer.Capture(glm::ivec2(Screen::Size()), [&] { list.Render(renderer); });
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
    if (windowRenderer) return CaptureWith(*windowRenderer);
    Window window({.size = glm::ivec2(1), .offscreen = true});
    Renderer renderer(window);
    return CaptureWith(renderer);
}

Display::Statistics Display::TakeStatistics() {
    return std::exchange(statistics, {});
}

}  // namespace corvel
