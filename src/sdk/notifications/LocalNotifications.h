#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "sdk/notifications/Notification.h"

namespace corvel::sdk {

/// The system's local notifications. The stand-in shows nothing: it keeps them in "notifications.json" in the data
/// folder, and one whose time has come counts as lying in the tray. The setting `notifications.tap` taps one.
class LocalNotifications {
public:
    /// Takes up what earlier runs have left.
    LocalNotifications();

    /// The first is the channel of notifications that name none.
    void RegisterChannel(const NotificationChannel& channel);

    /// Takes the place of one with the same id.
    void Schedule(Notification notification);
    /// These reach only what is still to come.
    void Cancel(int id);
    void CancelAll();
    /// These reach only what is in the tray.
    void Dismiss(int id);
    void DismissAll();

    /// The notification whose tap started or resumed the game. Each tap is reported once.
    std::optional<Notification> TakeTapped();

    static void EnterForeground();
    static void EnterBackground();

private:
    void Remove(const std::function<bool(const Notification&)>& matches);
    void Store() const;

    std::string defaultChannel;
    std::vector<Notification> notifications;
};

}  // namespace corvel::sdk
