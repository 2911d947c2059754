#pragma once

#include <string_view>

#include "engine/base/Action.h"
#include "engine/json/Json.h"

namespace corvel::sdk {

/// The social network's kit. The stand-in writes "social.jsonl" in the data folder and sends nothing.
class SocialNetwork {
public:
    static bool IsInitialized() { return initialized; }
    /// `done` runs only if it succeeds, which the setting `social.available` (true) decides.
    static void Initialize(const Action& done);

    static void ActivateApp();
    static void LogAppEvent(std::string_view name, float valueToSum, Json::Object parameters);

private:
    static inline bool initialized = false;
};

}  // namespace corvel::sdk
