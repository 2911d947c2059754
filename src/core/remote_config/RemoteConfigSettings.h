#pragma once

#include <string>

#include "core/persistence/SerializableDictionary.h"

namespace corvel {

enum class RC_DefaultsValueTypes { Int = 0, String = 1 };

/// Only the member that `Type` names is meaningful.
struct RC_DefaultsValue {
    RC_DefaultsValueTypes Type = RC_DefaultsValueTypes::Int;
    int IntValue = 0;
    std::string StringValue;

    void Describe(Members& m) {
        m("Type", Type);
        m("IntValue", IntValue);
        m("StringValue", StringValue);
    }
};

using RemoteConfigDefaultsDictionary = SerializableDictionary<std::string, RC_DefaultsValue>;

/// The default of every key. The bake puts it together from assets/remote/.
struct RemoteConfigSettings {
    static constexpr const char* prefsPathFromResources = "RemoteConfigSettings";

    RemoteConfigDefaultsDictionary DefaultsDictionary;

    void Describe(Members& m) { m("DefaultsDictionary", DefaultsDictionary); }
};

}  // namespace corvel
