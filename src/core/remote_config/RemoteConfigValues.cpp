/*
 * Reads single values by key and type. `Read` asks the service first: a key it knows is converted
 * by the `Reading` of the type, and one it does not know is looked up in the settings asset's
 * defaults. The two paths do not mix, so a service value that cannot be converted is not replaced
 * by the default. Failures are traced, and the caller gets `T()` with the source `Error`.
 */
#include "core/remote_config/RemoteConfigValues.h"

#include <algorithm>
#include <concepts>
#include <optional>
#include <string_view>
#include <utility>

#include "core/remote_config/RemoteConfigSettings.h"
#include "core/util/Trace.h"
#include "engine/resources/Resources.h"
#include "platform/Demangle.h"
#include "platform/Strings.h"
#include "sdk/remote_config/RemoteConfig.h"

namespace corvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// A type's name in reports, and how a value of the service is read as that type.
template <class T>
struct Reading;

template <>
struct Reading<bool> {
    static constexpr std::string_view name = "bool";
    static std::optional<bool> Of(const sdk::RemoteValue& value) { return value.AsBool(); }
};

template <>
struct Reading<int> {
    static constexpr std::string_view name = "int";
    static std::optional<int> Of(const sdk::RemoteValue& value) {
        const std::optional<std::int64_t> wide = value.AsInteger();
        return wide ? std::optional(static_cast<int>(*wide)) : std::nullopt;
    }
};

template <>
struct Reading<std::int64_t> {
    static constexpr std::string_view name = "int64";
    static std::optional<std::int64_t> Of(const sdk::RemoteValue& value) { return value.AsInteger(); }
};

template <>
struct Reading<double> {
    static constexpr std::string_view name = "double";
    static std::optional<double> Of(const sdk::RemoteValue& value) { return value.AsDouble(); }
};

template <>
struct Reading<std::string> {
    static constexpr std::string_view name = "string";
    static std::optional<std::string> Of(const sdk::RemoteValue& value) { return value.text; }
};

template <>
struct Reading<Bytes> {
    static constexpr std::string_view name = "bytes";
    static std::optional<Bytes> Of(const sdk::RemoteValue& value) { return value.AsBytes(); }
};

/// Whether a value that could not be read as T failed for its range, not for its form.
template <class T>
bool IsOutOfRange(const sdk::RemoteValue& value) {
    // For int the test is also against 64 bits, because `Reading<int>` reads a 64-bit number
    // first. "99999999999999999999" is above the largest, 9223372036854775807, and so out of
    // range; "abc" fails for its form and gets the other message in `Read`.
    if constexpr (std::same_as<T, int> || std::same_as<T, std::int64_t>) {
        return IsOutOfInt64Range(value.text);
    } else if constexpr (std::same_as<T, double>) {
        return IsOutOfDoubleRange(value.text);
    } else {
        return false;
    }
}

// Keeps what it loads in `mySettings`, so later calls neither load nor warn again; after a failed
// load that stays null and the next call tries anew. `mySettings` owns the result, so do not hold
// the pointer across a change of the settings.
const RemoteConfigSettings* DefaultsFor(const std::string& key) {
    auto& settings = RemoteConfigValues::mySettings;
    if (!settings) {
        Trace::LogWarningFormat(
            "RC: RC Variable {0} was called before RC Initialization -> Forcing settings Load to access defaults", key);
        settings = Resources::Load<RemoteConfigSettings>(RemoteConfigSettings::prefsPathFromResources);
    }
    if (!settings) Trace::LogError("RC: RemoteConfigManager cannot load Defaults!");
    return settings.get();
}

void WarnOfMissing(const std::string& key) {
    Trace::LogWarningFormat("RemoteConfig Error! {0} Cannot be found on the RemoteConfig", key);
}

void WarnOfOtherType(const std::string& key, std::string_view asked, std::string_view held) {
    Trace::LogWarningFormat(
        "RC: Accesing to Defaults for {0} You asked for {1} but defaults for this Variable are Set in {2} type", key,
        asked, held);
}

template <class T>
std::optional<T> FromDefaults(const std::string& key) {
    const RemoteConfigSettings* settings = DefaultsFor(key);
    if (!settings) return std::nullopt;
    if (const RC_DefaultsValue* entry = settings->DefaultsDictionary.Find(key)) {
        // The defaults hold only int and text. For other types the entry is passed over and the
        // key is reported like an absent one.
        if constexpr (std::same_as<T, int>) {
            // A default of the other type only causes a warning: a text entry asked for as int
            // gives its `IntValue`, which is 0 unless the asset sets it.
            if (entry->Type != RC_DefaultsValueTypes::Int) WarnOfOtherType(key, Reading<T>::name, "STRING");
            return entry->IntValue;
        } else if constexpr (std::same_as<T, std::string>) {
            if (entry->Type != RC_DefaultsValueTypes::String) WarnOfOtherType(key, Reading<T>::name, "INT");
            return entry->StringValue;
        }
    }
    WarnOfMissing(key);
    return std::nullopt;
}

}  // namespace

sdk::RemoteValue RemoteConfigValues::GetValue(const std::string& key) {
    return sdk::RemoteConfig::Value(key);
}

bool RemoteConfigValues::KeyExists(const std::string& key) {
    return std::ranges::count(GetAllKeys(), key) > 0;
}

std::vector<std::string> RemoteConfigValues::GetAllKeys() {
    return sdk::RemoteConfig::Keys();
}

RCValueSource_ex RemoteConfigValues::convertEnum(sdk::ValueSource source) {
    // Maps by name, as `Error` has no counterpart among the service's cases. A value outside the
    // three falls through to it.
    switch (source) {
        case sdk::ValueSource::Static: return RCValueSource_ex::StaticValue;
        case sdk::ValueSource::Remote: return RCValueSource_ex::RemoteValue;
        case sdk::ValueSource::Default: return RCValueSource_ex::DefaultValue;
    }
    return RCValueSource_ex::Error;
}

void RemoteConfigValues::ReportUnsupported(const std::string& key, const std::type_info& type) {
    if (KeyExists(key)) {
        Trace::LogWarningFormat("RemoteConfig Error: Type {0} Unsuported", Demangle(type.name()));
    } else if (DefaultsFor(key)) {
        WarnOfMissing(key);
    }
}

template <class T>
T RemoteConfigValues::Read(const std::string& key, RCValueSource_ex& source) {
    std::optional<T> result;
    if (KeyExists(key)) {
        const sdk::RemoteValue value = GetValue(key);
        source = convertEnum(value.source);
        result = Reading<T>::Of(value);
        if (!result && IsOutOfRange<T>(value)) {
            Trace::LogWarningFormat("RemoteConfig Error: data on {0} is not {1}", key, Reading<T>::name);
        } else if (!result) {
            Trace::LogWarningFormat("RemoteConfig Error: Cannot convert data on {0} to {1}", key, Reading<T>::name);
        }
    } else {
        source = RCValueSource_ex::DefaultValue;
        result = FromDefaults<T>(key);
    }
    // Overrides the source set above. A remote text "abc" asked for as int first gives
    // `RemoteValue`, then fails to convert and ends as 0 with `Error`.
    if (!result) source = RCValueSource_ex::Error;
    return std::move(result).value_or(T());
}

// `Read` is defined in this file, so callers elsewhere link against these instantiations. The list
// has to match the types given to `isOneOf` in the header; a new type needs an entry there, a
// `Reading` and a line here.
template bool RemoteConfigValues::Read(const std::string&, RCValueSource_ex&);
template int RemoteConfigValues::Read(const std::string&, RCValueSource_ex&);
template std::int64_t RemoteConfigValues::Read(const std::string&, RCValueSource_ex&);
template double RemoteConfigValues::Read(const std::string&, RCValueSource_ex&);
template std::string RemoteConfigValues::Read(const std::string&, RCValueSource_ex&);
template Bytes RemoteConfigValues::Read(const std::string&, RCValueSource_ex&);

}  // namespace corvel
