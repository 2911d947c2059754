/*
 * Turns a notification's payload into JSON text and back, so that a tap returns what was stored at
 * scheduling.
 */
#include "services/notifications/NotificationPayload.h"

#include "core/util/Trace.h"
#include "engine/json/DateForm.h"

namespace corvel {

std::string NotificationPayload_primary::ToText() const {
    return ToJson(*this).Dump();
}

std::optional<NotificationPayload_primary> NotificationPayload_primary::Parse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        return FromJson<NotificationPayload_primary>(Json::Parse(text));
    } catch (const JsonError&) {
        Trace::LogError("NotificationHash: Transform from Json was ERROR");
        return std::nullopt;
    }
}

void NotificationPayload_primary::Describe(Members& m) {
    // Notifications already waiting on a device carry these names in their text, so a renamed
    // member would not match them.
    m("type", type);
    m("deliveryTime", deliveryTime);
    m("hours", hours);
    m("behaviour", behaviour);
}

}  // namespace corvel
