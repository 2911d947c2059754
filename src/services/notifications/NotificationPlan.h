#pragma once

#include <vector>

#include "services/notifications/NotificationSettings.h"

namespace corvel {

struct NotificationRCConfig;

/// The notifications that the remote plan asks for, soonest first. A set gives each of its keys once, in a new random
/// order, before any comes again. An item that names no template gives nothing.
std::vector<NotificationParameters> ResolveNotifications(const NotificationRCConfig& plan,
                                                         const NotificacionIDDictionary& templates);

}  // namespace corvel
