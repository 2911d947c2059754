/*
 * Fits canvases to the screen and converts points between screen, world and node space. Mode,
 * camera and scaler are read from the outermost canvas, so nested ones share its view. `Fit`
 * sizes, scales and moves a root canvas on creation, on enabling, after a new camera or scaler,
 * and in `FitAll`. `Place` passes the view on through the placement.
 */
#include "engine/draw/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/draw/Screen.h"
#include "engine/scene/Scenes.h"

namespace corvel {
namespace {

constexpr float smallestScale = 1e-3F;

std::vector<Canvas*> enabledCanvases;
Ref<Node> topOverlay;

}  // namespace

Vec2 CanvasScaler::CurrentReferenceSize() const {
    return Screen::IsWide() ? Vec2(referenceSize.y, referenceSize.x) : referenceSize;
}

float CanvasScaler::PixelsPerUnit() const {
    // The floor of 1 prevents division by zero. A 1080 by 1920 reference on a 1080 by 2400 screen
    // fits 1 and 1.25 times; the smaller wins, so the canvas is 1080 by 2400 units.
    const Vec2 fits = Screen::Size() / glm::max(CurrentReferenceSize(), 1.0F);
    return std::max(smallestScale, mode == Mode::ConstantPixels ? scaleFactor : std::min(fits.x, fits.y));
}

Canvas::Canvas(CanvasMode mode, std::optional<int> sortOrder) : sortOrder(sortOrder), mode(mode) {}

Canvas* Canvas::Of(const Node& node) {
    return node.GetInParents<Canvas>();
}

Canvas* Canvas::RootOf(const Node& node) {
    Canvas* outermost = nullptr;
    for (const Node* above = &node; above; above = above->Parent()) {
        if (auto* canvas = above->Get<Canvas>()) outermost = canvas;
    }
    return outermost;
}

Node& Canvas::TopOverlay() {
    if (!topOverlay) {
        topOverlay = Scenes::Kept().AddChild("TopOverlay");
        topOverlay->Add<Canvas>(CanvasMode::Overlay, topOrder);
    }
    return *topOverlay;
}

void Canvas::FitAll() {
    // By index: a canvas that takes a new size may have others switched on or off.
    for (size_t i = 0; i < enabledCanvases.size(); ++i) enabledCanvases[i]->Fit();  // NOLINT(modernize-loop-convert)
}

Vec2 Canvas::WorldToScreen(const Node& node, Vec2 point) {
    return ViewOf(node).Point(point);
}

Vec2 Canvas::ScreenToWorld(const Node& node, Vec2 point) {
    return ViewOf(node).Inverse().Point(point);
}

Rect Canvas::ScreenRect(const Node& node) {
    return BoundsOf(node.LocalRect(), ViewOf(node) * node.WorldTransform());
}

Vec2 Canvas::ScreenToLocal(const Node& node, Vec2 point) {
    return node.FromWorld(ScreenToWorld(node, point));
}

Camera* Canvas::GetCamera() const {
    return camera.Get();
}

void Canvas::SetCamera(Ref<Camera> value) {
    camera = value;
    Fit();
}

void Canvas::SetScaler(const CanvasScaler& value) {
    scaler = value;
    Fit();
}

bool Canvas::IsRoot() const {
    const Node* parent = GetNode().Parent();
    return !parent || !Of(*parent);
}

Camera* Canvas::Viewer() const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::Overlay) return nullptr;
    // A camera canvas that has no camera gives null here, and is then treated as an overlay.
    return root.mode == CanvasMode::World && !root.camera ? Camera::Main() : root.camera.Get();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    return root.mode == CanvasMode::World ? 1 : root.scaler.PixelsPerUnit();
}

void Canvas::Place(Placement& placement) {
    if (IsRoot()) {
        const Camera* viewer = Viewer();
        placement.worldToScreen = viewer ? viewer->WorldToScreen() : Affine();
        placement.restingDensity = ScaleFactor();
        // Without a viewer, a screen-filling canvas can still be shown in pixels, but a world
        // canvas has nothing to be seen through.
        placement.shown = viewer ? viewer->IsLive() : mode != CanvasMode::World;
    }
    // A nested canvas can hide what is under it, but cannot show what an outer one hides.
    placement.shown = placement.shown && IsLive();
}

void Canvas::OnCreate() {
    Fit();
}

void Canvas::OnEnable() {
    enabledCanvases.push_back(this);
    // `FitAll` passes over disabled canvases, so the screen may have changed since the last fit.
    Fit();
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
}

Affine Canvas::ViewOf(const Node& node) {
    const Canvas* root = RootOf(node);
    const Camera* viewer = root ? root->Viewer() : Camera::Main();
    return viewer ? viewer->WorldToScreen() : Affine();
}

const Canvas& Canvas::Root() const {
    // The node carries this canvas, so the search finds at least one.
    return *RootOf(GetNode());
}

void Canvas::Fit() {
    if (mode == CanvasMode::World || !IsRoot()) return;
    Node& node = GetNode();
    const Vec2 parentScale = node.Parent() ? node.Parent()->WorldScale() : Vec2(1);
    // The scale below is divided by the parent's, so under a parent scaled to zero the canvas
    // stays as it was.
    if (parentScale.x == 0 || parentScale.y == 0) return;

    const Camera* viewer = mode == CanvasMode::Camera ? camera.Get() : nullptr;
    const float pixels = scaler.PixelsPerUnit();
    node.SetAnchor(Vec2(0.5F)).SetPivot(Vec2(0.5F)).SetSizeDelta(Screen::Size() / pixels);
    // At 2 pixels to a canvas unit and 100 to a world unit, the scale is 0.02: a screen 1080 wide
    // is 540 canvas units, or 10.8 world units.
    node.SetScale((viewer ? pixels / viewer->PixelsPerUnit() : pixels) / parentScale);
    node.SetWorldPosition(viewer ? viewer->GetNode().WorldPosition() : Screen::Size() / 2.0F);
}

}  // namespace corvel
