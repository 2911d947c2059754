/*
 * Moves and zooms the camera over the pages while the map scrolls freely, and holds its view
 * within bounds drawn round them. LerpPosition is the shared target: jumps, animated moves and
 * edge stops write it, and LerpToPosition steers the node toward it frame by frame, then checks
 * the edges and finds the current page. ReBound has to run whenever pages change size. It sorts
 * them, measures the bounds, and corrects the zoom before the position, because the view's size
 * decides where the camera must stop.
 */
#include <algorithm>
#include <map>

#include "core/util/Trace.h"
#include "engine/base/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "progression/levels_menu/pages/LevelsMenuScrollManager_Template.h"
#include "progression/levels_menu/pages/TileCanvas.h"

namespace corvel {
namespace {

// Slack in world units, so that a view lying right on the edge is not stopped again over a
// rounding error.
constexpr float edgeTolerance = 0.01F;
/// An animated move speeds up over its last stretch, and ends a little short of its target.
constexpr float lastStretch = 0.5F;
constexpr float closeEnough = 0.1F;

/// Pages that are level with each other keep their order.
void SortAlong(MapPages& pages, Vec2 direction) {
    std::multimap<float, Ref<TileCanvas>> sorted;
    for (const auto& page : pages) sorted.emplace(glm::dot(page->GetNode().WorldPosition(), direction), page);
    // The sorted copy holds references to the pages while the list is emptied and refilled.
    pages.clear();
    for (const auto& [distance, page] : sorted) pages.push_back(page);
}

}  // namespace

float LevelsMenuScrollManager_Template::CameraSize() const {
    if (ScrollOrientation == LevelsMenuScrollOrientation::Vertical) return MapCamera().halfHeight;
    // The horizontal size is kept apart from the camera's half height; until one is set, the
    // largest zoom stands in.
    return horizontalSize.value_or(Max_Zoom());
}

void LevelsMenuScrollManager_Template::SetCameraSize(float size) {
    if (ScrollOrientation == LevelsMenuScrollOrientation::Horizontal) {
        horizontalSize = size;
        const Vec2 screen = Screen::Size();
        // In portrait the size is half the view's width: on a 1080 by 1920 screen, 4.5 becomes a
        // half height of 8.
        size *= IsPortrait() ? screen.y / screen.x : screen.x / screen.y;
    }
    // The floor keeps the view from collapsing or flipping at a size of zero or less.
    MapCamera().halfHeight = std::max(size, smallestSize);
}

Vec2 LevelsMenuScrollManager_Template::HalfCamera() const {
    return MapCamera().ViewSize() / 2.0F;
}

void LevelsMenuScrollManager_Template::GoTo_Instant(Vec2 point, float customZoom) {
    if (!IsFree()) {
        return Trace::LogWarning(
            "ScrollManager: Has llamado a la versión de Vector3 de 'GoTo_Instant', Esto no es posible en el Modo "
            "'Fixed'");
    }
    GetNode().SetWorldPosition(point);
    // The target moves along with the camera, or the next frame would pull it back to the old one.
    LerpPosition = point;
    Animating = false;
    AnimatingZoom = false;
    if (const auto size = ResolveZoom(customZoom)) SetCameraSize(*size);
    // A camera at rest is not looked at again, and the page that it has landed on may be hidden.
    ResolveCurrentPage();
}

void LevelsMenuScrollManager_Template::GoTo_Animated(Vec2 point, float customZoom, float customSpeed,
                                                     PlayerCanSkipEnum playerCanSkipAnimation) {
    if (!IsFree()) {
        return Trace::LogWarning(
            "ScrolManager: Fixed Mode cannot use GoTo_Animated(Vector3 CustomPoint), Use GoTo_Animated(int PageIndex)");
    }
    const bool byDefault = playerCanSkipAnimation == PlayerCanSkipEnum::Default;
    PlayerCanSkipAnimation = byDefault ? Can_Skip_Animation_Default : playerCanSkipAnimation == PlayerCanSkipEnum::Yes;
    Animating_Current_Speed = customSpeed < 0 ? Animating_Default_Speed : customSpeed;
    LerpPosition = point;
    Animating = true;
    if (const auto size = ResolveZoom(customZoom)) {
        LerpZoom = *size;
        // The direction tells LerpToZoom when the goal is reached: going from 5 to 3 gives -1. An
        // equal size gives 0, which ends the zoom at once.
        zoomDirection = glm::sign(*size - CameraSize());
        AnimatingZoom = true;
    }
}

void LevelsMenuScrollManager_Template::ReBound() {
    // Top to bottom in portrait, left to right in landscape: heights 10 and 0 give the keys -10
    // and 0, so the upper page comes first. An index taken before the sort may mean another page
    // after it.
    SortAlong(TileCanvases_Portrait, {0, -1});
    SortAlong(TileCanvases_Landscape, {1, 0});
    if (TileCanvases().empty()) return;
    CalculateBounds(TileCanvases().front()->GetNode(), TileCanvases().back()->GetNode());
    CheckZoom();
    CheckCameraPosition();
}

// Spans the area from the first page to the last, so the lists must be sorted. Scrolling
// vertically, a first page from -5 to 5 and a last one from -15 to -5 give -15 to 5.
void LevelsMenuScrollManager_Template::CalculateBounds(const Node& first, const Node& end) {
    const bool vertical = ScrollOrientation == LevelsMenuScrollOrientation::Vertical;
    const int across = vertical ? 0 : 1;
    Rect area = first.WorldBounds();
    if (vertical) {
        area.min = end.WorldBounds().min;
    } else {
        area.max = end.WorldBounds().max;
    }
    // When the scrolling direction does not match the screen's orientation, the bounds keep their
    // breadth but are centred on the world's origin: 6 units become -3 to 3.
    if (vertical != IsPortrait()) {
        const float half = area.Size()[across] / 2;
        area.min[across] = -half;
        area.max[across] = half;
    }
    if (IsPortrait() ? Bounds_To_Portrait_Zoom : Bounds_To_Landscape_Zoom) {
        const float size = CameraSize();
        // The largest zoom is set just long enough to measure its view, so that the bounds are
        // broad enough for it; the former size is put back afterwards.
        SetCameraSize(Max_Zoom());
        area.min[across] = std::min(area.min[across], View().min[across]);
        area.max[across] = std::max(area.max[across], View().max[across]);
        SetCameraSize(size);
    }
    (IsPortrait() ? bounds_Portrait : bounds_Landscape) = area;
}

void LevelsMenuScrollManager_Template::CheckCameraPosition() {
    const Rect view = View();
    const Rect allowed = bounds().Grown(edgeTolerance);
    for (const int axis : {0, 1}) {
        // The camera stops half a view inside the edge: with a bound at -5 and a half view of 3,
        // it stands at -2. The upper edges are checked second and win if the view overlaps both,
        // which is why ReBound corrects the zoom first.
        if (view.min[axis] < allowed.min[axis]) StopAtEdge(axis, bounds().min[axis] + HalfCamera()[axis]);
    }
    for (const int axis : {0, 1}) {
        if (view.max[axis] > allowed.max[axis]) StopAtEdge(axis, bounds().max[axis] - HalfCamera()[axis]);
    }
}

bool LevelsMenuScrollManager_Template::CheckZoom() {
    // A stretched page is a whole number of units wide, and so a hair narrower than the view that it fills.
    const Rect allowed = bounds().Grown(edgeTolerance);
    const bool tooLarge = View().Width() > allowed.Width() || View().Height() > allowed.Height();
    if (tooLarge) SetCameraSize(Max_Zoom());
    return tooLarge;
}

void LevelsMenuScrollManager_Template::SetDefaultPosition(Orientation /*orientation*/) {
    // An eased camera starts with its target where it stands, so it does not drift off before
    // something sets a new one.
    if (UseLerp) LerpPosition = GetNode().WorldPosition();
}

Camera& LevelsMenuScrollManager_Template::MapCamera() const {
    return GetNode().GetOrAdd<Camera>();
}

Rect LevelsMenuScrollManager_Template::View() const {
    return Rect::Around(GetNode().WorldPosition(), MapCamera().ViewSize());
}

std::optional<float> LevelsMenuScrollManager_Template::ResolveZoom(float customZoom) const {
    if (customZoom == widestZoom) customZoom = Max_Zoom();
    if (customZoom == closestZoom) customZoom = Min_Zoom();
    // keepZoom matches neither marker and stays negative, so it yields no size and callers leave
    // the zoom as it is.
    return customZoom > 0 ? std::optional(customZoom) : std::nullopt;
}

Vec2 LevelsMenuScrollManager_Template::EdgePosition(int page, float size, Vec2 side) const {
    if (!PageAt(page)) return GetNode().WorldPosition();
    const Node& node = PageAt(page)->GetNode();
    // The share of the page that lies outside the view. At size 2.5 the vertical share is 1 - 2.5
    // / 5 = 0.5, so for an unscaled page 10 high the camera stands 2.5 from the centre and its
    // view ends exactly at the page's edge. At size 5 it stands in the centre.
    const Vec2 unseen = 1.0F - size / (Vec2(PAGE_WORLD_WIDTH, PAGE_HEIGHT_WIDTH) / 2.0F);
    return node.WorldPosition() + side * unseen * node.Size() * node.Scale() / 2.0F;
}

void LevelsMenuScrollManager_Template::StopAtEdge(int axis, float position) {
    Vec2 camera = GetNode().WorldPosition();
    camera[axis] = position;
    GetNode().SetWorldPosition(camera);
    // Without this the next frame would head past the edge again. The other axis keeps its target,
    // so the camera can slide along.
    LerpPosition[axis] = position;

    // A fast coast goes on along the edge with all its speed.
    Vec2& potency = InertiaCurrentPotency;
    float& along = potency[1 - axis];
    // A potency of (0.6, -0.3) that meets a side edge becomes (0, -0.9), as copysign keeps the
    // direction along the edge. A slower one just loses the part that points at it.
    if (glm::length(potency) > 0.5F && std::abs(along) > 0.2F) along += std::copysign(potency[axis], along);
    potency[axis] = 0;
}

void LevelsMenuScrollManager_Template::LerpToPosition() {
    const Vec2 position = GetNode().WorldPosition();
    // With neither an animated move nor easing, the camera goes straight to its target.
    float step = 1;
    if (Animating) {
        const float distance = glm::distance(position, LerpPosition);
        if (distance <= closeEnough) {
            GetNode().SetWorldPosition(LerpPosition);
            Input::IgnorePointerThisFrame();
            Animating = false;
            return;
        }
        // The step is a share of the remaining distance, so the move slows down as it nears the
        // target, and the tripling makes up for that. At speed 1 and 0.02 seconds it is 0.04, then
        // 0.12.
        step = Animating_Current_Speed * (distance < lastStretch ? 3.0F : 1.0F) * 2 * Time::Delta();
    } else if (UseLerp) {
        if (Approximately(position.x, LerpPosition.x) && Approximately(position.y, LerpPosition.y)) return;
        step = Time::Delta() * LerpSpeed * 10;
    }
    GetNode().SetWorldPosition(Lerp(position, LerpPosition, step));
    // The edges come before the page, so that the nearest page is judged from the corrected
    // position.
    CheckCameraPosition();
    ResolveCurrentPage();
}

void LevelsMenuScrollManager_Template::LerpToZoom() {
    // Ends once the size reaches or passes its goal: from 5 to 3, size 4 gives (3 - 4) * -1 = 1
    // and goes on, while 3 gives 0 and stops.
    AnimatingZoom = AnimatingZoom && (LerpZoom - CameraSize()) * zoomDirection > 0;
    if (AnimatingZoom) SetCameraSize(Lerp(CameraSize(), LerpZoom, Time::Delta() * Animating_Current_Speed * 3));
}

}  // namespace corvel
