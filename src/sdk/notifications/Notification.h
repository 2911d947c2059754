/*
 * Holds the plain data of notifications and their channels, which describe themselves for JSON.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace corvel {
// A declaration is enough for the references below, and spares users of this header the JSON code.
class Members;
}

namespace corvel::sdk {

/// How insistently a channel's notifications arrive.
enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationStyle style = NotificationStyle::Default;
    bool showsBadge = false;
    bool showsLights = false;
    bool vibrates = false;
    bool highPriority = false;
    bool privateOnLockScreen = false;
    std::vector<int> vibrationPattern;

    void Describe(Members& m);
};

struct Notification {
    // Without an id it replaces no other, and cannot be cancelled or dismissed singly.
    std::optional<int> id;
    // If empty, Schedule fills in the first registered channel.
    std::string channel;
    std::string title;
    std::string body;
    std::string subtitle;
    /// Comes back with a tap.
    std::string data;
    int badgeNumber = -1;
    // Decides whether it is still to come or lies in the tray.
    DateTime deliveryTime;
    std::string smallIcon;
    std::string largeIcon;

    void Describe(Members& m);
};

}  // namespace corvel::sdk
