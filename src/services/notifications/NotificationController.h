#pragma once

#include "services/notifications/NotificationController_Template.h"

namespace corvel {

struct NotificationPayload_primary;

/// This game's notifications: the remote plan, and the reward for a tap. A tap that starts the game is announced at
/// once, and again when a level's checks get as far as paying for it.
class NotificationController : public NotificationController_Template {
public:
    /// Runs once, when the level has dealt with the start action.
    static inline Action NotificatinActionFinished;

    /// Whether a start action is waiting for its level.
    static bool IsStartNotificationClickedDisposed() { return OnNotificationStart != nullptr; }
    /// Runs that action, if there is one, and forgets it.
    static void FireNotificationStart() { CallOnce(OnNotificationStart); }

protected:
    bool UseNotifications_Settings() const override;
    void ScheduleNotifications() override;
    void UnScheduleNotifications() override {}
    void Initialize_Notifications(const std::string& payload) override;
    void NotificationClicked(const std::string& payload) override;

private:
    /// A tap counts from an hour before the delivery time, by the trusted clock. False when it does not.
    static bool CheckAndFireNotificationClicked(const NotificationPayload_primary& parsed, const std::string& payload);
    static void FinishAction() { CallOnce(NotificatinActionFinished); }

    static inline Action OnNotificationStart;
};

}  // namespace corvel
