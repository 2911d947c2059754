#pragma once

#include "core/util/Singleton.h"
#include "engine/base/Signal.h"
#include "ui/resolution/Orientation.h"

namespace corvel {

/// Watches the screen's size, and decides and announces the game's orientation. Only the first checker speaks. The
/// module's start makes one that lasts for the whole run, so a scene needs none of its own.
class ResolutionChecker : public SingletonNonPersistant<ResolutionChecker> {
public:
    /// The orientation in force.
    static inline Orientation ScreenOrientation = Orientation::Portrait;
    static inline Orientation defaultOrientation = Orientation::Portrait;
    /// Off, the orientation is the default one whatever the screen's shape.
    static inline bool DeviceAutoRotate = false;

    static inline Signal<> OnScreenResolutionChanged;
    /// Before the canvases are laid out again: the time to rearrange.
    static inline Signal<Orientation> OnOrientationChanged;
    /// After they were: the time to measure.
    static inline Signal<Orientation> OnAfterScreenModeChanged;

    /// Announces nothing at creation.
    bool AvoidFirstCheck = false;

    static void InitializeResChecker(Orientation default_Orientation);
    static bool DeviceAutoRotationIsOn();
    static void UnlockScreenRotation();
    static void LockScreenRotation();

    /// Announces a change of resolution, then decides the orientation.
    void Fire();
    /// Decides the orientation, and announces it if it has changed.
    void UpdateScreenMode(bool first = false);
    void StopChecker();

protected:
    void OnCreate() override;
    void OnEnable() override { StartChecker(); }
    void OnDisable() override { StopChecker(); }

private:
    void StartChecker();
    Task WatchScreen();
    Task Announce();

    Vec2 resCheck{0};
    TaskHandle ScreenCheckerRoutine;
};

}  // namespace corvel
