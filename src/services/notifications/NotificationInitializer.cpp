/*
 * Starts notifications on devices that support them, and connects the game flow to the controller
 * so that a waiting start action can run.
 */
#include "services/notifications/NotificationInitializer.h"

#include "services/notifications/NotificationController.h"

namespace corvel {
namespace {

class NotificationsLink : public NotificationsPort {
public:
    void FireNotificationStart(Action finished) override {
        if (!NotificationController::IsStartNotificationClickedDisposed()) return Call(finished);
        // Has to be stored before the action runs: an action that finishes at once would otherwise
        // find no callback to call.
        NotificationController::NotificatinActionFinished = std::move(finished);
        NotificationController::FireNotificationStart();
    }
};

}  // namespace

void NotificationInitializer::Initialize(const VortanInitParameters& parameters) {
    // The callback runs here too, so startup is told that this module is done.
    if (!NotificationController::CheckApiLevel()) return Call(parameters.Callback);
    NotificationsPort::InstallNew<NotificationsLink>();
    auto& controller = parameters.gameObject->Add<NotificationController>();
    parameters.LoadThenReport<NotificationSettings>(NotificationController::prefsPathFromResources,
                                                    Bind(&controller, &NotificationController::Initialize));
}

}  // namespace corvel
