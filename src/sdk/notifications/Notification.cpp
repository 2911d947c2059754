/*
 * Pairs each member of channels and notifications with its JSON key. The one list serves both
 * writing and reading.
 */
#include "sdk/notifications/Notification.h"

#include "engine/json/DateForm.h"

namespace corvel::sdk {

void NotificationChannel::Describe(Members& m) {
    m("id", id);
    m("name", name);
    m("description", description);
    m("style", style);
    m("showsBadge", showsBadge);
    m("showsLights", showsLights);
    m("vibrates", vibrates);
    m("highPriority", highPriority);
    m("privateOnLockScreen", privateOnLockScreen);
    m("vibrationPattern", vibrationPattern);
}

// These keys are also those of the stored schedule, so a renamed one no longer matches what
// earlier runs have written.
void Notification::Describe(Members& m) {
    m("id", id);
    m("channel", channel);
    m("title", title);
    m("body", body);
    m("subtitle", subtitle);
    m("data", data);
    m("badgeNumber", badgeNumber);
    m("deliveryTime", deliveryTime);
    m("smallIcon", smallIcon);
    m("largeIcon", largeIcon);
}

}  // namespace corvel::sdk
