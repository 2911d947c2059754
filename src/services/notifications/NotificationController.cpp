/*
 * Schedules the notifications of the remote plan and handles the clicks on them. Each is scheduled
 * with a payload that holds its key, delivery time, hours and behaviour as text, and the click
 * methods parse such text again to fire an event. A payload given to `Initialize_Notifications` is
 * kept in `OnNotificationStart` to be run later, while one given to `NotificationClicked` is
 * handled at once.
 */
#include "services/notifications/NotificationController.h"

#include "core/remote_config/RemoteConfigManager.h"
#include "core/time_system/TimeSystem.h"
#include "game/profile/Profile.h"
#include "platform/StackTrace.h"
#include "sdk/crash_reports/CrashReports.h"
#include "services/notifications/NotificationPayload.h"
#include "services/notifications/NotificationPlan.h"

namespace corvel {

bool NotificationController::UseNotifications_Settings() const {
    // Without a profile the answer is no.
    return Profile::instance() && Profile::instance()->Settings.UseNotifications();
}

void NotificationController::ScheduleNotifications() {
    NotificationController_Template::ScheduleNotifications();
    const auto plan = RemoteConfigManager::NotificationsSettings();
    if (!plan) return;
    for (const NotificationParameters& notification : ResolveNotifications(*plan, mySettings->NotificationDic)) {
        // Zero hours is recorded as a non-fatal error and skipped, and the rest of the plan is
        // still gone through.
        if (notification.HoursToWait == 0) {
            sdk::CrashReports::RecordNonFatal("[Controlado] Notificación " + notification.original_not_schedule +
                                                  " fue interpretado por 0 horas, no lanzo esta notificación",
                                              StackTraceText(0));
            continue;
        }
        const NotificationPayload_primary payload{.type = notification.key,
                                                  .deliveryTime = GetDeliveryTime(notification.HoursToWait),
                                                  .hours = notification.HoursToWait,
                                                  .behaviour = notification.SpecialBehaviour};
        ScheduleNotification(notification, payload.ToText());
    }
}

void NotificationController::Initialize_Notifications(const std::string& payload) {
    // Cleared first, so that a payload that does not parse leaves no earlier action behind.
    OnNotificationStart = nullptr;
    if (const auto parsed = NotificationPayload_primary::Parse(payload)) {
        OnNotificationStart = [parsed, payload] {
            // The event normally carries `FinishAction` to its listeners. When none is fired, it
            // is run here instead.
            if (!CheckAndFireNotificationClicked(*parsed, payload)) FinishAction();
        };
    }
}

void NotificationController::NotificationClicked(const std::string& payload) {
    if (const auto parsed = NotificationPayload_primary::Parse(payload))
        CheckAndFireNotificationClicked(*parsed, payload);
}

bool NotificationController::CheckAndFireNotificationClicked(const NotificationPayload_primary& parsed,
                                                             const std::string& payload) {
    // For a delivery time of 18:00 the limit is 17:00: a click at 17:00 or earlier fires nothing,
    // one at 17:01 does, and the event carries 17:00 as its `DeliveryTime`.
    const DateTime due = parsed.deliveryTime.AddHours(-1);
    if (TimeSystem::CreateFakeGMTTime().LocalTime <= due) return false;
    GEVent_Not_NotificationClicked clicked{.payload = payload,
                                           .type = parsed.type,
                                           .hour = parsed.hours,
                                           .specialBehaviour = parsed.behaviour,
                                           .DeliveryTime = due,
                                           .NotificationActionFinished = FinishAction};
    clicked.Description = "GE: Notification clicked";
    clicked.FireEvent();
    return true;
}

}  // namespace corvel
