#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "sdk/remote_config/RemoteValue.h"

namespace corvel {

struct RemoteConfigSettings;

enum class RCValueSource_ex { StaticValue = 0, RemoteValue = 1, DefaultValue = 2, Error = 3 };

/// Single values by key and type: the service's, or else the settings asset's default.
class RemoteConfigValues {
public:
    /// Loaded on the spot by a read that comes before the module has started.
    static inline std::shared_ptr<RemoteConfigSettings> mySettings;

    static sdk::RemoteValue GetValue(const std::string& key);
    static bool KeyExists(const std::string& key);
    static std::vector<std::string> GetAllKeys();
    static RCValueSource_ex convertEnum(sdk::ValueSource source);

    /// Never fails: what cannot be given is reported, and comes as zero or empty with the source `Error`.
    template <class T>
    static T GetValue(const std::string& key, RCValueSource_ex& source) {
        if constexpr (isOneOf<T, bool, int, std::int64_t, double, std::string, std::vector<std::uint8_t>>) {
            return Read<T>(key, source);
        } else {
            ReportUnsupported(key, typeid(T));
            source = RCValueSource_ex::Error;
            return T();
        }
    }

    template <class T>
    static T GetValue(const std::string& key) {
        RCValueSource_ex ignored{};
        return GetValue<T>(key, ignored);
    }

private:
    template <class T, class... Types>
    static constexpr bool isOneOf = (std::same_as<T, Types> || ...);

    template <class T>
    static T Read(const std::string& key, RCValueSource_ex& source);
    static void ReportUnsupported(const std::string& key, const std::type_info& type);
};

}  // namespace corvel
