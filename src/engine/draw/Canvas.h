#pragma once

#include <optional>

#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawComponent.h"

namespace corvel {

enum class CanvasMode {
    /// Fills the screen, over every camera. Its world units are screen pixels.
    Overlay,
    /// Fills the view of its camera, and moves with it. Without a camera it is an overlay.
    Camera,
    /// Stays where its node is put, and is seen through its camera, or else the main one.
    World,
};

/// How many pixels a unit of a screen-filling canvas takes.
struct CanvasScaler {
    enum class Mode {
        /// As many as let `referenceSize` just fit the screen: the canvas is never smaller than that either way.
        ReferenceSize,
        /// `scaleFactor`.
        ConstantPixels,
    };

    Mode mode = Mode::ReferenceSize;
    /// For an upright screen. On a wide one its two sides change places.
    Vec2 referenceSize{1080, 1920};
    float scaleFactor = 1;

    /// The reference size that holds for the screen as it is now.
    Vec2 CurrentReferenceSize() const;
    float PixelsPerUnit() const;
};

/// The root of something visible: graphics are drawn and hit only under an enabled canvas.
///
/// Canvases are drawn by camera depth, overlays last, then by sort order, then in the order of the tree.
/// A canvas inside another takes mode, camera and scaler from the outermost, and has only its sort order to itself.
class Canvas : public DrawComponent {
public:
    /// The sort order of the one overlay that is above everything.
    static constexpr int topOrder = 1'000'000;

    explicit Canvas(CanvasMode mode = CanvasMode::Overlay, std::optional<int> sortOrder = std::nullopt);

    /// Without one, a root canvas has 0, and a nested one is drawn in its place in the tree.
    std::optional<int> sortOrder;

    /// The nearest canvas on or above the node.
    static Canvas* Of(const Node& node);
    /// The outermost canvas on or above the node.
    static Canvas* RootOf(const Node& node);
    /// The overlay above everything, for tools and stand-ins. Made on first use and kept across scenes.
    static Node& TopOverlay();
    /// Gives every screen-filling canvas the size and place that the screen and its camera now call for.
    static void FitAll();

    /// Between the screen and the world that the node lives in, whatever canvas and camera show it.
    static Vec2 WorldToScreen(const Node& node, Vec2 point);
    static Vec2 ScreenToWorld(const Node& node, Vec2 point);
    /// The upright box that the node's rectangle takes on the screen.
    static Rect ScreenRect(const Node& node);
    /// A screen point in the node's own space.
    static Vec2 ScreenToLocal(const Node& node, Vec2 point);

    CanvasMode Mode() const { return mode; }
    Camera* GetCamera() const;
    void SetCamera(Ref<Camera> value);
    const CanvasScaler& Scaler() const { return scaler; }
    void SetScaler(const CanvasScaler& value);

    bool IsRoot() const;
    /// The camera that the canvas is seen through; none for an overlay.
    Camera* Viewer() const;
    /// Pixels to a canvas unit; 1 for a world canvas.
    float ScaleFactor() const;

    void Place(Placement& placement) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const Canvas& Root() const;
    static Affine ViewOf(const Node& node);
    void Fit();

    CanvasMode mode;
    Ref<Camera> camera;
    CanvasScaler scaler;
};

}  // namespace corvel
