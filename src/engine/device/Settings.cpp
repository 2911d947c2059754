/*
 * Keeps the run's settings as JSON values in one map and reads them back as typed values. The
 * typed readers go through `Find`, which gets the value from `Value`, checks its kind and hands a
 * mismatch to `Reject`, so that the reader returns its fallback. `Set` stores the value before it
 * raises the signal, so listeners already read the new one.
 */
#include "engine/device/Settings.h"

#include <functional>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/Rounding.h"

namespace corvel {
namespace {

struct Entry {
    Json value;
    bool rejected = false;
};

// The transparent comparison lets `find` take a string_view without building a string. Map nodes
// stay put, so a reference from `Value` outlasts the setting of other keys.
std::map<std::string, Entry, std::less<>> entries;

/// Null unless the key is set to a value of that kind.
const Json* Find(std::string_view key, bool (Json::*isOfKind)() const, std::string_view kind) {
    const Json& value = Settings::Value(key);
    if ((value.*isOfKind)()) return &value;
    if (!value.IsNull()) Settings::Reject(key, kind);
    return nullptr;
}

}  // namespace

Signal<std::string_view> Settings::changed;

void Settings::Set(std::string_view key, Json value) {
    // Replacing the whole entry also clears `rejected`, so a new wrong value is logged again.
    entries[std::string(key)] = {std::move(value)};
    changed.Raise(key);
}

const Json& Settings::Value(std::string_view key) {
    static const Json unset;
    const auto entry = entries.find(key);
    return entry == entries.end() ? unset : entry->second.value;
}

bool Settings::Flag(std::string_view key, bool fallback) {
    const Json* value = Find(key, &Json::IsBool, "true or false");
    return value ? value->AsBool() : fallback;
}

int Settings::Integer(std::string_view key, int fallback) {
    const Json* value = Find(key, &Json::IsInteger, "a whole number");
    return value ? TruncateToInt(value->AsDouble()) : fallback;
}

float Settings::Number(std::string_view key, float fallback) {
    const Json* value = Find(key, &Json::IsNumber, "a number");
    return value ? static_cast<float>(value->AsDouble()) : fallback;
}

std::string Settings::Text(std::string_view key, std::string_view fallback) {
    const Json* value = Find(key, &Json::IsString, "a text");
    return value ? value->AsString() : std::string(fallback);
}

void Settings::Reject(std::string_view key, std::string_view expected) {
    const auto entry = entries.find(key);
    if (entry == entries.end() || std::exchange(entry->second.rejected, true)) return;
    Log::Error(fmt::format("The setting {} must be {}, not {}", key, expected, entry->second.value.Dump()));
}

}  // namespace corvel
