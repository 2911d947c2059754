/*
 * Splits the comma-separated keys of a notification set and hands them out shuffled, looked up by
 * the set's id.
 */
#include "core/remote_config/models/NotificationRCConfig.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "platform/Strings.h"

namespace corvel {

std::string NotificationRC_Schedule::ToString() const {
    return fmt::format("[not: {} hours: {}]", reference, hours);
}

// The empty text is handled apart so that it gives no keys, whatever Split makes of it.
std::vector<std::string> NotificationRC_Set::Attached_Notification_IDs() const {
    return nots.empty() ? std::vector<std::string>() : Split(nots, ',');
}

// Only the fresh list is shuffled; `nots` keeps its order.
std::vector<std::string> NotificationRC_Set::GenerateNotsCopy() const {
    std::vector<std::string> keys = Attached_Notification_IDs();
    Random::Shuffle(keys);
    return keys;
}

std::vector<std::string> NotificationRCConfig::GetRandomizedListFromGroupID(std::string_view id) const {
    // An absent list must be caught before it is dereferenced below.
    if (!sets) return {};
    const auto set = std::ranges::find(*sets, id, &NotificationRC_Set::id);
    return set == sets->end() ? std::vector<std::string>() : set->GenerateNotsCopy();
}

}  // namespace corvel
