/*
 * Builds planned notifications out of templates, and names the members under which templates and
 * settings are stored.
 */
#include "services/notifications/NotificationSettings.h"

#include "core/remote_config/models/NotificationRCConfig.h"

namespace corvel {

NotificationParameters::NotificationParameters(const NotificationParameters& pattern, std::string templateKey,
                                               int hours, const NotificationRC_Schedule& item)
    : NotificationParameters(pattern) {
    // The copy takes the key it was looked up by, whatever the template's own field held, and its
    // ids are counted under that key. Hours are replaced as well: a template of 2 with an item of
    // 24 gives 24.
    key = std::move(templateKey);
    HoursToWait = hours;
    original_not_schedule = item.ToString();
}

void NotificationParameters::Describe(Members& m) {
    m("id", id);
    m("key", key);
    m("title", title);
    m("body", body);
    m("subtitle", subtitle);
    m("BadgeNumber", BadgeNumber);
    m("HoursToWait", HoursToWait);
    m("SpecialBehaviour", SpecialBehaviour);
    m("smallIcon", smallIcon);
    m("largeIcon", largeIcon);
    m("original_not_schedule", original_not_schedule);
}

void NotificationSettings::Describe(Members& m) {
    m("DismissDisplayedNotsOnFocus", DismissDisplayedNotsOnFocus);
    m("AndroidNotificationStyle", AndroidNotificationStyle);
    m("NotificationDic", NotificationDic);
}

}  // namespace corvel
