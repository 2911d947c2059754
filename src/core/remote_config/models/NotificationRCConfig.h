#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote_config/RemoteConfigModel.h"

namespace corvel {

struct NotificationRC_Schedule {
    /// Counted from the start of the game.
    int hours = 0;
    /// A template's key or a set's id.
    std::string reference;

    int TimeToWait() const { return hours; }
    const std::string& NotificationReference() const { return reference; }
    /// "[not: Coins hours: 2]".
    std::string ToString() const;

    void Describe(Members& m) {
        m("hours", hours);
        m("not", reference);
    }
};

/// Notifications that take turns.
struct NotificationRC_Set {
    std::string id;
    /// Template keys, separated by commas.
    std::string nots;

    std::vector<std::string> Attached_Notification_IDs() const;
    /// The keys in a new random order.
    std::vector<std::string> GenerateNotsCopy() const;

    void Describe(Members& m) {
        m("id", id);
        m("nots", nots);
    }
};

/// The plan of local notifications.
struct NotificationRCConfig : RemoteConfigModelOf<NotificationRCConfig> {
    static constexpr std::string_view RC_KEY = "NOTIFICATIONS";

    /// Paid for opening a notification that promises coins.
    int NOTIFICATION_COINS_REWARD = 0;
    std::optional<std::vector<NotificationRC_Schedule>> schedule;
    std::optional<std::vector<NotificationRC_Set>> sets;

    /// The shuffled keys of the first set with that id; empty when there is none.
    std::vector<std::string> GetRandomizedListFromGroupID(std::string_view id) const;

    void Describe(Members& m) {
        m("NOTIFICATION_COINS_REWARD", NOTIFICATION_COINS_REWARD);
        m("schedule", schedule);
        m("sets", sets);
    }
};

}  // namespace corvel
