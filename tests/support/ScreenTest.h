#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "platform/Bitmap.h"
#include "tests/support/EngineTest.h"
#include "tools/drive/Hand.h"

namespace corvel {

/// For tests of things that are seen and pressed, inside the test's own process. The screen starts at 1080 by 1920,
/// where a unit of the canvas is a pixel. Points are screen pixels from the bottom left.
class ScreenTest : public EngineTest {
protected:
    ScreenTest();
    ~ScreenTest() override;

    /// An overlay canvas to build under. Made on first use.
    Node& Root();
    static void Resize(int width, int height);

    /// The middle of the node on the screen.
    static Vec2 CenterOf(const Node& node);
    /// Taps the middle of the node, whatever is on top there.
    void Tap(const Node& node) { hand.Tap(CenterOf(node)); }
    /// By name or end of path. Throws if the tap would land on something else.
    void Tap(std::string_view name);
    void Drag(const std::vector<Vec2>& points) { hand.Drag(points); }
    void Back() { hand.PressKey(Key::Back); }

    /// Every visible text, without markup, from the lowest to the topmost.
    static std::vector<std::string> Texts();
    /// Also saved as build/shots/<name>.png.
    static Bitmap Shot(const std::string& name);

    drive::Hand hand{[] { RunFrames(); }};

private:
    Ref<Node> canvasNode;
};

}  // namespace corvel
