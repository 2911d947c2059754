#pragma once

#include <optional>

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace corvel {

/// Sits on a screen-filling canvas and keeps one child of it clear of notches and system bars. The oldest of them
/// watches the device for all.
class SafeAreaHelper : public Component {
public:
    static inline Signal<> onOrientationChange;
    /// Only on a device that is not mobile.
    static inline Signal<> onResolutionChange;

    /// The panel that is fitted. Unless set, the child named "SafeArea".
    Ref<Node> safeAreaTransform;
    /// Shrinks the panel to fit, and leaves its anchors alone.
    bool useScale = false;
    /// Optional bands, which are anchored over the strips outside the safe area.
    Ref<Node> TopSafeZoneRT;
    Ref<Node> BottomSafeZoneRT;
    Ref<Node> LeftSafeZoneRT;
    Ref<Node> RightSafeZoneRT;

    /// In screen pixels.
    static Rect GetSafeArea();
    static bool IsSafeArea();
    /// Whether something covers that edge of the screen.
    static bool IsTopSafeArea();
    static bool IsBottomSafeArea();
    static bool IsLeftSafeArea();
    static bool IsRightSafeArea();
    /// As of the last change of rotation or resolution.
    static bool isLandscape();

    /// Zero while there is no helper.
    static Vec2 GetCanvasSize();
    /// The size delta of the first panel, or else the canvas size.
    static Vec2 GetSafeAreaSize();

    static void OrientationChanged();
    static void ResolutionChanged();
    static void SafeAreaChanged();

    void ApplySafeArea();
    void ApplyMainSafeArea();
    void ApplyMainSafeArea_Scale();
    void ApplyTopSafeArea();
    void ApplyBottomSafeArea();
    void ApplyLeftSafeArea();
    void ApplyRightSafeArea();

protected:
    void OnCreate() override;
    void OnFirstFrame() override { ApplySafeArea(); }
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// The panel before it was first scaled, from which each fitting starts.
    struct Authored {
        Vec2 scale;
        Vec2 anchoredPosition;
    };

    std::optional<Authored> authored;
};

}  // namespace corvel
