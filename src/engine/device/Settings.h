#pragma once

#include <string>
#include <string_view>

#include "engine/base/Signal.h"
#include "engine/json/Json.h"

namespace corvel {

/// The settings of this run, which say what the device is like and how the stand-ins behave; docs/settings.md lists
/// them. They can change while the game runs, so read one where it is used: that is cheap. Main thread only.
class Settings {
public:
    Settings() = delete;

    /// Null brings the default back.
    static void Set(std::string_view key, Json value);
    /// Null unless it is set.
    static const Json& Value(std::string_view key);
    static bool IsSet(std::string_view key) { return !Value(key).IsNull(); }

    /// These give `fallback` when the key is not set, or is set to something of another kind, which is logged once.
    static bool Flag(std::string_view key, bool fallback);
    static int Integer(std::string_view key, int fallback);
    static float Number(std::string_view key, float fallback);
    static std::string Text(std::string_view key, std::string_view fallback = {});

    /// Logs, once for each value set, that the key's value is not `expected`. For those who read `Value` themselves.
    static void Reject(std::string_view key, std::string_view expected);

    /// Raised with the key after every `Set`.
    static Signal<std::string_view> changed;
};

}  // namespace corvel
