/*
 * Adds each event, with its name and parameters, to the analytics report; a screen view is an
 * ordinary event with two fixed parameters.
 */
#include "sdk/analytics/AnalyticsService.h"

#include "sdk/ReportFile.h"

namespace corvel::sdk {

void AnalyticsService::LogEvent(std::string_view name, Json::Object parameters) {
    ReportFile::Add("analytics", "event", {{"name", name}, {"parameters", std::move(parameters)}});
}

void AnalyticsService::LogScreenView(std::string_view screenName, std::string_view screenClass) {
    LogEvent("screen_view", {{"screen_name", screenName}, {"screen_class", screenClass}});
}

}  // namespace corvel::sdk
