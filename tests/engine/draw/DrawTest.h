#pragma once

#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Shape.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace corvel {

/// A screen of 200 by 200 with an overlay on which a unit is a pixel.
class DrawTest : public EngineTest {
protected:
    DrawTest() { Screen::SetSize({200, 200}); }

    static Canvas& AddCanvas(CanvasMode mode = CanvasMode::Overlay, std::optional<int> sortOrder = std::nullopt) {
        auto& canvas = Scenes::AddNode("Canvas").Add<Canvas>(mode, sortOrder);
        canvas.SetScaler({.mode = CanvasScaler::Mode::ConstantPixels});
        return canvas;
    }

    /// 100 by 100, in the middle of its parent.
    static Shape& AddBox(Node& parent, Color color = Color::White()) {
        auto& box = parent.AddChild("Box").Add<Shape>(color);
        box.catchesHits = true;
        return box;
    }

    Node& overlay = AddCanvas().GetNode();
};

}  // namespace corvel
