#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"

namespace corvel {

enum class ScreenRotation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The rotations that the game lets the screen take.
struct RotationPermissions {
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;

    bool operator==(const RotationPermissions&) const = default;
};

/// The device as the game sees it. Each answer comes from a setting, or from the real machine while that is not set.
class Device {
public:
    Device() = delete;

    /// Makes the clock and the zone follow their settings from now on.
    static void Start();
    /// `Start`, for a run that must go alike on every machine: the clock is virtual, and what is not set is that of an
    /// English phone, online at Greenwich. Call it once, after the command line's settings.
    static void Simulate();

    /// An ISO 639 code in lower case, such as "es".
    static std::string Language();
    static bool IsInEuropeanUnion();
    static bool IsOnline();
    static bool IsMobile();
    static std::string OperatingSystem();
    /// Whether the testers' tools are on show.
    static bool IsTester();

    static float DotsPerInch();
    /// What the window found, which holds unless the setting says otherwise.
    static void SetDisplayDotsPerInch(float dotsPerInch);

    /// The part of the screen that nothing covers, in pixels from its lower left corner.
    static Rect SafeArea();

    /// The system's own switch for turning the screen with the device.
    static bool AutoRotationIsOn();
    /// Follows the screen's shape.
    static ScreenRotation Rotation();
    /// A window takes any shape that the player gives it, so these are only kept.
    static inline RotationPermissions rotationPermissions;
    static inline bool rotatesAutomatically = false;
};

}  // namespace corvel
