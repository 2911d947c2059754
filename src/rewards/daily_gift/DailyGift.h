#pragma once

#include <string_view>
#include <vector>

#include "core/events/GEvent.h"
#include "game/currency/RewardData.h"

namespace corvel {

/// One day of the schedule.
struct DailyGift_Template {
    std::vector<RewardData> Rewards;

    DailyGift_Template() = default;
    explicit DailyGift_Template(std::string_view rewardText) {
        if (!rewardText.empty()) Rewards = RewardData::Deserialize_Rewards(rewardText);
    }
};

struct DailyGift : DailyGift_Template {
    using DailyGift_Template::DailyGift_Template;
};

/// A gift was claimed from the shop.
struct GEvent_Day_DailyGiftRecieved : GEvent<GEvent_Day_DailyGiftRecieved> {
    DailyGift Gift;
    /// The day that is now next.
    int index = 0;
};

}  // namespace corvel
