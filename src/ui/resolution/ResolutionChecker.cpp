/*
 * Polls the screen's size and turns each change into announcements. `WatchScreen` waits for a new
 * size and starts `Announce`, which goes through `Fire` to `UpdateScreenMode`. There the
 * orientation follows from the screen's shape or from the default, and listeners hear of a new one
 * both before and after a layout flush. `InitializeResChecker` sets the static state that these
 * decisions read, so it has to run before a checker is created.
 */
#include "ui/resolution/ResolutionChecker.h"

#include "core/util/Trace.h"
#include "engine/device/Device.h"
#include "engine/draw/Screen.h"
#include "engine/layout/Layout.h"
#include "ui/resolution/ResolutionEvents.h"

namespace corvel {
namespace {

/// As they were found when the module started.
RotationPermissions initialPermissions{false, false, false, false};

void PermitOnly(Orientation orientation) {
    const bool upright = orientation == Orientation::Portrait;
    Device::rotationPermissions = {upright, upright, !upright, !upright};
}

}  // namespace

void ResolutionChecker::InitializeResChecker(Orientation default_Orientation) {
    initialPermissions = Device::rotationPermissions;
    defaultOrientation = default_Orientation;
    // The permissions are saved and this is read before unlocking, which relies on both.
    DeviceAutoRotate = DeviceAutoRotationIsOn();
    UnlockScreenRotation();
    Device::rotatesAutomatically = true;
}

bool ResolutionChecker::DeviceAutoRotationIsOn() {
    return Device::AutoRotationIsOn();
}

void ResolutionChecker::UnlockScreenRotation() {
    if (DeviceAutoRotate) {
        Device::rotationPermissions = initialPermissions;
    } else {
        PermitOnly(defaultOrientation);
    }
}

void ResolutionChecker::LockScreenRotation() {
    if (DeviceAutoRotate) {
        PermitOnly(Screen::IsWide() ? Orientation::Landscape : defaultOrientation);
    } else {
        PermitOnly(Orientation::Portrait);
    }
}

void ResolutionChecker::Fire() {
    if (i() != this) return;
    Trace::Log("Cambio de Resolución detectado...");
    Trace::Log("Lanzando OnScreenResolutionChanged");
    OnScreenResolutionChanged.Raise();
    GEvent_Resolution_ScreenResolutionChanged().FireEvent();
    UpdateScreenMode();
}

void ResolutionChecker::UpdateScreenMode(bool /*first*/) {
    Trace::Log("...comprobando Orientación");
    const Orientation byShape = Screen::IsWide() ? Orientation::Landscape : Orientation::Portrait;
    // A 1920 by 1080 screen gives Landscape with auto-rotation on, and the default with it off.
    const Orientation orientation = DeviceAutoRotate ? byShape : defaultOrientation;
    if (orientation == ScreenOrientation) return Trace::Log("No Ocurrió cambio de Orientación");

    Trace::Log("Se cambio la Orientación");
    // Stored before anyone is told, so listeners that read it find the new value.
    ScreenOrientation = orientation;
    Trace::Log("Lanzando OnScreenModeChanged");
    GEvent_Resolution_OrientationChanged(orientation).FireEvent();
    OnOrientationChanged.Raise(orientation);

    Layout::Flush();

    Trace::Log("Lanzando OnAfterScreenModeChanged");
    GEvent_Resolution_OrientationChanged_After(orientation).FireEvent();
    OnAfterScreenModeChanged.Raise(orientation);
}

void ResolutionChecker::StopChecker() {
    ScreenCheckerRoutine.Stop();
}

void ResolutionChecker::OnCreate() {
    SingletonNonPersistant::OnCreate();
    if (!AvoidFirstCheck) Fire();
    StartChecker();
}

void ResolutionChecker::StartChecker() {
    // Both `OnCreate` and `OnEnable` come here; the check keeps a second watch from starting.
    if (!ScreenCheckerRoutine) ScreenCheckerRoutine = Start(WatchScreen());
}

Task ResolutionChecker::WatchScreen() {
    while (true) {
        // Taken anew on each round, so one change is announced once.
        resCheck = Screen::Size();
        co_await Until([this] { return Screen::Size() != resCheck; });
        // A task of its own, so that a listener's error does not end the watch.
        Start(Announce());
    }
}

Task ResolutionChecker::Announce() {
    Fire();
    co_return;
}

}  // namespace corvel
