#pragma once

#include <optional>
#include <string>

#include "game/game_flow/ports/NotificationsPort.h"
#include "platform/DateTime.h"

namespace corvel {

class Members;

/// What a notification carries, and brings back when it is tapped.
struct NotificationPayload_primary {
    /// The template's key.
    std::string type;
    DateTime deliveryTime;
    int hours = 0;
    NotificationClickBehaviour behaviour = NotificationClickBehaviour::None;

    std::string ToText() const;
    /// None for an empty text, and for a broken one, which is also reported.
    static std::optional<NotificationPayload_primary> Parse(const std::string& text);

    void Describe(Members& m);
};

}  // namespace corvel
