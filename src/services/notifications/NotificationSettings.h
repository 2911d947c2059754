#pragma once

#include <string>

#include "core/localization/LocalizableString.h"
#include "core/persistence/SerializableDictionary.h"
#include "game/game_flow/ports/NotificationsPort.h"
#include "sdk/notifications/Notification.h"

namespace corvel {

struct NotificationRC_Schedule;

/// A template, or a notification that the plan has made of one.
struct NotificationParameters {
    /// The first digits of its notifications' ids. Give all templates as many digits, or two ids may meet.
    int id = -1;
    std::string key = "Notification";
    LocalizableString title;
    LocalizableString body;
    LocalizableString subtitle;
    int BadgeNumber = -1;
    int HoursToWait = 2;
    NotificationClickBehaviour SpecialBehaviour = NotificationClickBehaviour::None;
    std::string smallIcon;
    std::string largeIcon;
    /// The item of the schedule that it came from, as text.
    std::string original_not_schedule;

    NotificationParameters() = default;
    NotificationParameters(const NotificationParameters& pattern, std::string templateKey, int hours,
                           const NotificationRC_Schedule& item);

    void Describe(Members& m);
};

using NotificacionIDDictionary = SerializableDictionary<std::string, NotificationParameters>;

struct NotificationSettings {
    /// Coming back also empties the tray.
    bool DismissDisplayedNotsOnFocus = true;
    sdk::NotificationStyle AndroidNotificationStyle = sdk::NotificationStyle::Default;
    /// The templates, by the keys that the remote plan names.
    NotificacionIDDictionary NotificationDic;

    void Describe(Members& m);
};

}  // namespace corvel
