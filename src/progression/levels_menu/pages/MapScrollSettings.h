#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace corvel {

class Node;
class TButton;
class TileCanvas;

enum class ScrollManagerScrollModeEnum { Fixed = 0, FreeScrollBETA = 1 };
enum class ScrollManagerFixedAnimations { Instant = 0, PageTurns_Right = 1 };
/// The direction in which the pages follow each other.
enum class LevelsMenuScrollOrientation { Vertical = 0, Horizontal = 1 };

using MapPages = std::vector<Ref<TileCanvas>>;

/// What a scene tells its page controller.
struct MapScrollSettings {
    ScrollManagerScrollModeEnum Mode = ScrollManagerScrollModeEnum::Fixed;
    MapPages TileCanvases_Portrait;
    MapPages TileCanvases_Landscape;
    /// Shown only in their orientation. Optional, as are the buttons.
    Ref<Node> OverlayCanvas_Portrait;
    Ref<Node> OverlayCanvas_Landscape;
    bool Auto_Orientate = true;
    bool StretchCanvasToScreen = true;
    bool NoOrientationChange = false;

    // One page at a time.

    ScrollManagerFixedAnimations FixedAnimation = ScrollManagerFixedAnimations::PageTurns_Right;
    /// The seconds that a slide takes.
    float Fixed_PageTurnSpeed = 1;
    bool Fixed_UseSwipe = true;
    bool Fixed_UsePageButtons = true;
    Ref<TButton> PreviousPageButton_Portrait, NextPageButton_Portrait;
    Ref<TButton> PreviousPageButton_Landscape, NextPageButton_Landscape;

    // Free scrolling. A zoom is a camera size: a larger one shows more.

    LevelsMenuScrollOrientation ScrollOrientation = LevelsMenuScrollOrientation::Vertical;
    float Min_Portrait_Zoom = 0, Max_Portrait_Zoom = 0, Zoom_Speed_Portrait = 0.5F;
    float Min_Landscape_Zoom = 0, Max_Landscape_Zoom = 0, Zoom_Speed_Landscape = 0.5F;
    /// Widens the bounds to the view at the largest zoom.
    bool Bounds_To_Portrait_Zoom = false, Bounds_To_Landscape_Zoom = false;

    bool Inertia = true;
    /// From 0 to 1.
    float InertiaLifetime = 0.5F;
    /// In world units a frame.
    float InertiaThreshold = 1, MaximunInertia = 2;

    /// The camera eases towards its target instead of jumping there.
    bool UseLerp = true;
    float LerpSpeed = 1;
    float Animating_Default_Speed = 5;
    bool Can_Skip_Animation_Default = false;
};

/// A camera move of a game's own making, to a page or to a point.
struct ScrollManager_CustomAnimationParameters {
    bool MoveToPage;
    MapPages ListOfPages;
    int IndexToGoTo = 0;
    int IndexToGoFrom = 0;
    Vec2 MoveToPosition{0};
    float TargetZoom = 0;

    ScrollManager_CustomAnimationParameters(MapPages pages, int to, int from)
        : MoveToPage(true), ListOfPages(std::move(pages)), IndexToGoTo(to), IndexToGoFrom(from) {}
    ScrollManager_CustomAnimationParameters(MapPages pages, Vec2 point, float zoom)
        : MoveToPage(false), ListOfPages(std::move(pages)), MoveToPosition(point), TargetZoom(zoom) {}
};

}  // namespace corvel
