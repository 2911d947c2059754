#pragma once

#include <string_view>

#include "engine/json/Json.h"

namespace corvel::sdk {

/// The analytics service. The stand-in writes "analytics.jsonl" in the data folder and sends nothing.
class AnalyticsService {
public:
    /// Each parameter is a whole number or a text.
    static void LogEvent(std::string_view name, Json::Object parameters = {});
    /// The service's standard event "screen_view".
    static void LogScreenView(std::string_view screenName, std::string_view screenClass);
};

}  // namespace corvel::sdk
