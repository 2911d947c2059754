#pragma once

#include <optional>

#include "core/util/Singleton.h"
#include "engine/base/Signal.h"
#include "progression/levels_menu/pages/MapScrollSettings.h"
#include "ui/input/Swipe.h"
#include "ui/resolution/Orientation.h"

namespace corvel {

class Camera;

/// Shows the map's pages: one at a time, or all laid out in the world under a camera that the player drags. It sits on
/// the main camera's node.
class LevelsMenuScrollManager_Template : public SingletonNonPersistant<LevelsMenuScrollManager_Template>,
                                         public MapScrollSettings {
public:
    enum class PlayerCanSkipEnum { No = 0, Yes = 1, Default = 2 };

    /// A landscape page in world units. The camera sees just that height.
    static constexpr float PAGE_WORLD_WIDTH = 160.0F / 9;
    static constexpr float PAGE_HEIGHT_WIDTH = 10;
    /// As a zoom, in place of a camera size.
    static constexpr float widestZoom = -1, closestZoom = -2, keepZoom = -3;
    static constexpr float defaultSpeed = -1;

    /// After each change of the page that is shown alone.
    Signal<int> OnPageChanged;
    Signal<> OnStretchFinished;

    int currentPageIndex = 0;
    /// A page is sliding, or the camera is on an animated move.
    bool Animating = false;

    // The pages (LevelsMenuScrollManager_Template.cpp).

    /// Those of the present orientation.
    const MapPages& TileCanvases() const;
    Ref<TileCanvas> currentPage() const { return PageAt(currentPageIndex); }
    /// The index of its page, or -1.
    int WhereIsThisTile(int TileIndex) const;
    bool PageHasThisTile(int TileIndex, int PageIndex) const;

    void CheckButtons() const;
    /// Shows the pages up to this far from the current one, and hides the rest.
    void DisableEnableCanvases(int Diference) const;
    void ResolveCurrentPage();
    void StretchCanvases();
    /// Fits the pages and the bounds to the screen as it is now.
    void StrechCanvasListener(Orientation orientation);
    virtual void OnOrientationChanged(Orientation orientation);
    virtual void ForceOrientationChanged();
    virtual void OrientationChangedListener(Orientation orientation);

    // Changing page (PageTurns.cpp). Zoom, speed and skipping matter only while scrolling freely.

    virtual void GoToNextPage();
    virtual void GoToPreviousPage();
    void OnSwipeDetected(Swipe direction, Vec2 velocity);
    void GoTo_Instant(int PageIndex, float customZoom = keepZoom);
    void GoTo_Animated(int PageIndex, float customZoom = keepZoom, float customSpeed = defaultSpeed,
                       PlayerCanSkipEnum playerCanSkipAnimation = PlayerCanSkipEnum::Default);
    /// Takes the nearest page that exists. `callback` runs only if that is another one.
    void GoTo_Instant_Fixed(int PageIndex, const Action& callback);
    void GoTo_Animated_Fixed(int PageIndex);
    /// Refused during a slide, and for a page that is shown or does not exist.
    void GoTo_Animated_Fixed_PageTurns_Right(int PageIndex, Action callback);

    // The camera, while scrolling freely (MapCamera.cpp).

    float Min_Zoom() const { return IsPortrait() ? Min_Portrait_Zoom : Min_Landscape_Zoom; }
    float Max_Zoom() const { return IsPortrait() ? Max_Portrait_Zoom : Max_Landscape_Zoom; }
    float Zoom_Speed() const { return IsPortrait() ? Zoom_Speed_Portrait : Zoom_Speed_Landscape; }
    float CameraSize() const;
    void SetCameraSize(float size);
    const Rect& bounds() const { return IsPortrait() ? bounds_Portrait : bounds_Landscape; }
    Vec2 HalfCamera() const;

    void GoTo_Instant(Vec2 point, float customZoom = keepZoom);
    void GoTo_Animated(Vec2 point, float customZoom = keepZoom, float customSpeed = defaultSpeed,
                       PlayerCanSkipEnum playerCanSkipAnimation = PlayerCanSkipEnum::Default);

    /// Where a camera of this size stands when it looks at that edge of the page.
    Vec2 TopPositionOfCanvasForCamera(int page, float size) const { return EdgePosition(page, size, {0, 1}); }
    Vec2 BottomPositionOfCanvasForCamera(int page, float size) const { return EdgePosition(page, size, {0, -1}); }
    Vec2 LeftPositionOfCanvasForCamera(int page, float size) const { return EdgePosition(page, size, {-1, 0}); }
    Vec2 RightPositionOfCanvasForCamera(int page, float size) const { return EdgePosition(page, size, {1, 0}); }

    virtual void ReBound();
    void CalculateBounds(const Node& first, const Node& end);
    virtual void CheckCameraPosition();
    /// Takes the largest size if the view does not fit the bounds, and says whether it did.
    virtual bool CheckZoom();
    virtual void SetDefaultPosition(Orientation orientation);
    virtual void SetDefaultZoom(Orientation /*orientation*/) {}

    // The player's fingers, while scrolling freely (MapGestures.cpp). Points are in the world.

    virtual void Touch();
    virtual void Pinch();
    virtual void BeginDrag(Vec2 mousePos);
    virtual void Drag(Vec2 mousePos);
    virtual void EndDrag(Vec2 mousePos);

protected:
    bool IsFree() const { return Mode == ScrollManagerScrollModeEnum::FreeScrollBETA; }

    virtual void LevelsMenu_1_Orientation_Listener();
    virtual void LevelsMenu_4_ScrollManagerStart();

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    struct Slide {
        Ref<TileCanvas> from;
        Ref<TileCanvas> to;
        int toIndex;
        Action callback;
    };

    static constexpr float smallestSize = 0.1F;

    static bool IsPortrait();
    /// Empty outside the list.
    Ref<TileCanvas> PageAt(int index) const;
    int ClampPage(int index) const;
    void ResolutionChanged();

    /// The later page moves over the earlier one, between these distances to the right of it.
    Task RunSlide(Ref<TileCanvas> moving, Vec2 restingPlace, float fromOffset, float toOffset);
    /// Lands the slide, if one is under way.
    void FinishSlide();
    void ArriveAt(int pageIndex, const Action& callback);

    Camera& MapCamera() const;
    Rect View() const;
    std::optional<float> ResolveZoom(float customZoom) const;
    Vec2 EdgePosition(int page, float size, Vec2 side) const;
    void StopAtEdge(int axis, float position);
    void LerpToPosition();
    void LerpToZoom();

    Vec2 PointerInWorld() const;
    /// Ends an animated move if the player may. False while one goes on.
    bool TakeOver();
    Task Coast(Vec2 potency);

    std::optional<Slide> slide;
    TaskHandle sliding;

    Rect bounds_Portrait;
    Rect bounds_Landscape;
    std::optional<float> horizontalSize;
    /// Where the camera is heading.
    Vec2 LerpPosition{0};
    float Animating_Current_Speed = 0;
    bool PlayerCanSkipAnimation = false;
    bool AnimatingZoom = false;
    float LerpZoom = 0;
    float zoomDirection = 0;

    bool pointerHeld = false;
    bool isDragging = false;
    Vec2 OriginalMousePos{0};
    Vec2 LastMousePos{0};
    Vec2 InertiaCurrentPotency{0};
    TaskHandle coasting;
    float countDownFromPinch = 0;
};

}  // namespace corvel
