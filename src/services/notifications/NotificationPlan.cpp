/*
 * Turns the remote schedule into a list of notifications ordered by hours. An item refers either
 * to a set, which hands out its keys in turn, or directly to a template. The chosen key is looked
 * up among the templates, and a copy of the match takes the item's hours.
 */
#include "services/notifications/NotificationPlan.h"

#include <algorithm>
#include <map>

#include "core/remote_config/models/NotificationRCConfig.h"
#include "platform/StackTrace.h"
#include "sdk/crash_reports/CrashReports.h"

namespace corvel {
namespace {

void ReportMissing(const std::string& member) {
    sdk::CrashReports::RecordNonFatal(
        "[CONTROLADO] " + member + " es NULO ¿Está bien la clave de RC NOTIFICATIONS_DATA?", StackTraceText(1));
}

}  // namespace

std::vector<NotificationParameters> ResolveNotifications(const NotificationRCConfig& plan,
                                                         const NotificacionIDDictionary& templates) {
    if (!plan.sets || !plan.schedule) {
        // When both lists are missing, only the sets are reported.
        ReportMissing(plan.sets ? R"(Schedule ("schedule"))" : R"(NotificationSets ("sets"))");
        return {};
    }
    std::map<std::string, std::vector<std::string>> unusedKeys;
    // If two sets share an id, the first one is kept.
    for (const NotificationRC_Set& set : *plan.sets) unusedKeys.try_emplace(set.id, set.GenerateNotsCopy());

    std::vector<NotificationParameters> resolved;
    for (const NotificationRC_Schedule& item : *plan.schedule) {
        std::string key = item.NotificationReference();
        if (key.empty()) continue;
        if (const auto set = unusedKeys.find(key); set != unusedKeys.end()) {
            std::vector<std::string>& keys = set->second;
            // Refilled only when a further item asks: with two keys in a set, the third item
            // starts a new random order.
            if (keys.empty()) keys = plan.GetRandomizedListFromGroupID(key);
            // An unknown key stays at the head, and so silences its set for the rest of this plan.
            if (keys.empty() || !templates.ContainsKey(keys.front())) continue;
            key = keys.front();
            keys.erase(keys.begin());
        }
        if (const NotificationParameters* pattern = templates.Find(key)) {
            // Inserting after equal hours keeps the schedule's order among them: items of 24, 5
            // and 24 hours become 5, first 24, second 24.
            const auto place = std::ranges::upper_bound(resolved, item.hours, {}, &NotificationParameters::HoursToWait);
            resolved.emplace(place, *pattern, key, item.hours, item);
        }
    }
    return resolved;
}

}  // namespace corvel
