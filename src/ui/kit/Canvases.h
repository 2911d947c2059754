#pragma once

#include <string>

#include "engine/draw/Canvas.h"
#include "engine/draw/OpacityGroup.h"
#include "engine/scene/Node.h"

namespace corvel::kit {

/// What is drawn over what: each is the depth of a camera and the sort order of its canvas. Add a little to go just
/// above one. World canvases under a main camera, at depth 0, lie between the background and the scene, and
/// `Canvas::TopOverlay` is over them all.
namespace layer {
inline constexpr int background = -100;
inline constexpr int scene = 100;
inline constexpr int banner = 190;
inline constexpr int tutorial = 200;
inline constexpr int popUps = 300;
inline constexpr int messages = 400;
inline constexpr int coins = 500;
inline constexpr int loading = 600;
inline constexpr int toast = 700;
inline constexpr int fullScreenAd = 800;
}  // namespace layer

struct ScreenCanvas {
    /// The whole window.
    Node& root;
    Canvas& canvas;
    OpacityGroup& group;
    /// The whole window too, behind `content`: for a background or a veil.
    Node& back;
    /// The safe area. It is at least 1080 by 1920 when upright and 1920 by 1080 when wide, and may be up to 600 longer
    /// or 840 broader than that: what fits the least size, pinned to its nearest edge, fits every window.
    Node& content;
};

/// A canvas that fills the window. Each has a camera of its own, 10 units high about the origin, so a world position
/// means the same spot on all of them.
ScreenCanvas AddCanvas(Node& parent, std::string name, int order = layer::scene);

}  // namespace corvel::kit
