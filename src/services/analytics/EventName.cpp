/*
 * Builds the name under which an event is sent. `BuildEventName` walks the configured order of
 * parts and joins them with underscores, leaving the amount or group to a helper that can also
 * take back a separator already written. A legacy event with the text "Level", four digits, the
 * amount 7 and the language "EN" becomes "Level_0007_EN" in the order N_X_L.
 */
#include "services/analytics/EventName.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <fmt/core.h>

#include "platform/Strings.h"

namespace corvel {
namespace {

std::string_view PartsOf(AnalyticsOrder order) {
    switch (order) {
        case AnalyticsOrder::L_N_X: return "LNX";
        case AnalyticsOrder::X_L_N: return "XLN";
        case AnalyticsOrder::L_X_N: return "LXN";
        default: return "NXL";
    }
}

void MakeRoomFor(int amount, SingleAnalyticConfig& config) {
    // The logarithm has no finite value for zero and no real one below it. An amount of 250 gives
    // about 2.4, rounded up to 3 digits.
    if (amount < 1) return;
    config.AmountOfDigits = std::max(config.AmountOfDigits, static_cast<int>(std::ceil(std::log10(amount))));
}

/// A part that has nothing to end with takes back the character before it, which is usually its separator.
void AppendAmountOrGroup(std::string& name, const SingleAnalyticConfig& config, const EventDetails& details) {
    if (config.LegacyAnalytic) {
        if (details.counted) name += 'x';
        if (details.group) name += *details.group + '_';
        if (details.amount && config.AmountOfDigits > 0) {
            name += fmt::format("{:0{}}", *details.amount, config.AmountOfDigits);
            return;
        }
    } else if (details.group) {
        name += *details.group;
        return;
    }
    // The name is still empty when X comes first, and then there is no separator to remove.
    if (!name.empty()) name.pop_back();
}

}  // namespace

std::string BuildEventName(SingleAnalyticConfig& config, const EventDetails& details,
                           const std::optional<std::string>& language) {
    if (config.LegacyAnalytic && details.amount) MakeRoomFor(*details.amount, config);

    std::string name;
    for (const char part : PartsOf(config.FormatOrder)) {
        // Skipped before the separator is added, so a missing language leaves no double
        // underscore.
        if (part == 'L' && !language) continue;
        if (!name.empty()) name += '_';
        if (part == 'L') {
            name += *language;
        } else if (part == 'X') {
            AppendAmountOrGroup(name, config, details);
        } else {
            name += config.LegacyAnalytic ? Trim(config.Text) : config.Text;
            if (!details.extraText.empty()) name += '_' + details.extraText;
        }
    }
    return name;
}

}  // namespace corvel
