#pragma once

#include <optional>
#include <string>

#include "services/analytics/SingleAnalyticConfig.h"

namespace corvel {

/// What one occurrence adds to its event's configuration.
struct EventDetails {
    std::optional<int> amount;
    /// Follows the configured text.
    std::string extraText;
    bool counted = false;
    /// The label of a grouped event.
    std::optional<std::string> group;
};

/// Without a `language` that part is left out. May raise the configuration's `AmountOfDigits`.
std::string BuildEventName(SingleAnalyticConfig& config, const EventDetails& details,
                           const std::optional<std::string>& language);

}  // namespace corvel
