/*
 * Answers questions about the device from named settings first, then from the desktop, the window
 * or a constant. The zone, the true time and the clock's error work differently: they are pushed
 * into `DeviceClock` by `Start`, and again when their setting changes, while the other answers are
 * worked out at each call. `Simulate` fills the gaps in the settings with fixed values before it
 * starts. A malformed date or safe area is reported through `Settings::Reject` and then counts as
 * unset.
 */
#include "engine/device/Device.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/device/Settings.h"
#include "engine/draw/Screen.h"
#include "platform/Desktop.h"
#include "platform/DeviceClock.h"
#include "platform/Unicode.h"

namespace corvel {
namespace {

constexpr std::string_view languageKey = "device.language";
constexpr std::string_view euKey = "device.eu";
constexpr std::string_view onlineKey = "device.online";
constexpr std::string_view zoneKey = "device.zone";
constexpr std::string_view clockKey = "device.clock";
constexpr std::string_view trueTimeKey = "time.now";
constexpr std::string_view safeAreaKey = "device.safe_area";

// Must stay in alphabetical order, because `IsInEuropeanUnion` does a binary search on it.
constexpr std::array<std::string_view, 27> unionMembers{"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES",
                                                        "FI", "FR", "GR", "HR", "HU", "IE", "IT", "LT", "LU",
                                                        "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"};

// Holds until `SetDisplayDotsPerInch` replaces it; the setting overrides either value.
float displayDotsPerInch = 160;

/// A date without a "Z" is in the device's zone.
std::optional<DateTime> InstantSetting(std::string_view key) {
    const Json& value = Settings::Value(key);
    if (value.IsNull()) return std::nullopt;
    // A value that is not a string takes the same path as a date that does not parse: both end in
    // the rejection below.
    if (const auto time = value.IsString() ? DateTime::ParseIso(value.AsString()) : std::nullopt) return time->ToUtc();
    Settings::Reject(key, "a date such as \"2025-03-10T14:30:00Z\"");
    return std::nullopt;
}

void ApplyZone() {
    constexpr float farthest = 14;
    const float hours = std::clamp(Settings::Number(zoneKey, 0), -farthest, farthest);
    // No setting is passed on as no zone, which differs from a setting of 0. Set hours are limited
    // to 14 either way.
    DeviceClock::SetZone(Settings::IsSet(zoneKey) ? std::optional(TimeSpan::FromHours(hours)) : std::nullopt);
}

void ApplyTrueTime() {
    // An unset or rejected date leaves the clock's source as it is.
    if (const auto now = InstantSetting(trueTimeKey)) DeviceClock::UseVirtual(*now);
}

void ApplyClock() {
    // A number is the error itself in seconds. A date is what the clock should show, so the error
    // is its distance from the true time: 12:05 shown at a true 12:00 gives five minutes.
    if (const Json& value = Settings::Value(clockKey); value.IsNumber()) {
        DeviceClock::SetError(TimeSpan::FromSeconds(value.AsDouble()));
    } else {
        const auto shown = InstantSetting(clockKey);
        DeviceClock::SetError(shown ? *shown - DeviceClock::TrueUtcNow() : TimeSpan());
    }
}

void OnSettingChanged(std::string_view key) {
    if (key == zoneKey) ApplyZone();
    if (key == trueTimeKey) ApplyTrueTime();
    if (key == clockKey) ApplyClock();
}

void SetUnlessSet(std::string_view key, Json value) {
    // Whatever was set earlier wins over the default.
    if (!Settings::IsSet(key)) Settings::Set(key, std::move(value));
}

/// Left, bottom, right and top.
std::array<float, 4> SafeAreaMargins() {
    std::array<float, 4> margins{};
    const Json& value = Settings::Value(safeAreaKey);
    // The size and the type of every element are checked before any is converted, so a bad list
    // leaves all four margins at 0.
    if (value.IsArray() && value.AsArray().size() == margins.size() &&
        std::ranges::all_of(value.AsArray(), &Json::IsNumber)) {
        std::ranges::transform(value.AsArray(), margins.begin(),
                               [](const Json& margin) { return std::max(0.f, static_cast<float>(margin.AsDouble())); });
    } else if (!value.IsNull()) {
        Settings::Reject(safeAreaKey, "a list of four numbers");
    }
    return margins;
}

}  // namespace

void Device::Start() {
    // The order matters: a date without a "Z" needs the zone, and a clock given as a date is
    // measured against the true time.
    ApplyZone();
    ApplyTrueTime();
    ApplyClock();
    // Removing first keeps a second `Start` from subscribing the handler twice; the first time,
    // there is nothing to remove.
    Settings::changed.Remove(OnSettingChanged);
    Settings::changed.Add(OnSettingChanged);
}

void Device::Simulate() {
    SetUnlessSet(languageKey, "en");
    SetUnlessSet(euKey, false);
    SetUnlessSet(onlineKey, true);
    SetUnlessSet(zoneKey, 0);
    SetUnlessSet(trueTimeKey, "2025-03-10T12:00:00Z");
    // Comes last, since it reads the zone and the true time that were just filled in.
    Start();
}

std::string Device::Language() {
    return ToLower(Settings::Text(languageKey, Desktop::UserLocale().language));
}

bool Device::IsInEuropeanUnion() {
    // The region is looked up even when the setting decides, and must match a code above exactly,
    // case included.
    return Settings::Flag(euKey,
                          std::ranges::binary_search(unionMembers, std::string_view(Desktop::UserLocale().region)));
}

bool Device::IsOnline() {
    // Tests the setting first, so the desktop is asked about the network only when nothing is set.
    return Settings::IsSet(onlineKey) ? Settings::Flag(onlineKey, true) : Desktop::HasNetwork();
}

bool Device::IsMobile() {
    return Settings::Flag("device.mobile", true);
}

std::string Device::OperatingSystem() {
    return Settings::Text("device.os", "Android OS 13 / API-33");
}

bool Device::IsTester() {
    return Settings::Flag("tester", false);
}

float Device::DotsPerInch() {
    return Settings::Number("device.dpi", displayDotsPerInch);
}

void Device::SetDisplayDotsPerInch(float dotsPerInch) {
    displayDotsPerInch = dotsPerInch;
}

Rect Device::SafeArea() {
    const auto [left, bottom, right, top] = SafeAreaMargins();
    const Vec2 screen = Screen::Size();
    // Both corners are limited so that large margins give an empty area and not an inverted one.
    // On a screen 1080 wide, margins of 700 left and right put both edges at x = 700.
    const Vec2 low = glm::min(Vec2(left, bottom), screen);
    return {low, glm::max(low, screen - Vec2(right, top))};
}

bool Device::AutoRotationIsOn() {
    return Settings::Flag("device.auto_rotate", true);
}

ScreenRotation Device::Rotation() {
    const bool flipped = Settings::Flag("device.upside_down", false);
    const Vec2 screen = Screen::Size();
    // Only a screen taller than it is wide is portrait; a square one counts as landscape.
    if (screen.x < screen.y) return flipped ? ScreenRotation::PortraitUpsideDown : ScreenRotation::Portrait;
    return flipped ? ScreenRotation::LandscapeRight : ScreenRotation::LandscapeLeft;
}

}  // namespace corvel
