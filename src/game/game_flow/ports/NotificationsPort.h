#pragma once

#include <string>

#include "core/events/GEvent.h"
#include "engine/base/Ref.h"
#include "engine/base/Seam.h"
#include "platform/DateTime.h"

namespace corvel {

class Component;

/// What a level does for a player who came by way of a notification.
enum class NotificationClickBehaviour { None = 0, Coins = 1, OpenDailyGift = 2, Hint = 3, Roulette = 4 };

/// The player opened the game from a notification that was due.
struct GEVent_Not_NotificationClicked : GEvent<GEVent_Not_NotificationClicked> {
    std::string payload;
    std::string type;
    int hour = 0;
    NotificationClickBehaviour specialBehaviour = NotificationClickBehaviour::None;
    DateTime DeliveryTime;
    Ref<Component> controllerInstance;
    /// The level runs it when it has dealt with the tap.
    Action NotificationActionFinished;
};

/// The local notifications, as a starting level sees them.
class NotificationsPort : public Seam<NotificationsPort> {
public:
    /// Runs the pending action of the notification that opened the game, and `finished` once the level has dealt with
    /// it. Without such a notification, or when it is not due, `finished` runs at once.
    virtual void FireNotificationStart(Action finished) { Call(finished); }
};

}  // namespace corvel
