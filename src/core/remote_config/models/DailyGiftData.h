#pragma once

#include <string>
#include <string_view>

#include "core/remote_config/RemoteConfigModel.h"

namespace corvel {

struct DailyGiftData : RemoteConfigModelOf<DailyGiftData> {
    static constexpr std::string_view RC_KEY = "DAILYGIFT_DATA";

    /// One reward text a day, separated by commas.
    std::string dailyGifts;
    /// 1: the first day follows the last. Otherwise the last day repeats.
    int resetOnFinish = 0;
    /// 1: a new player may claim a gift at once.
    int startReclaimable = 0;
    /// Not read: the day always turns at midnight.
    std::string resetTime;
    /// Seconds after which the popup claims the gift by itself. 0 or less: never.
    int autoPickTime = 0;

    void Describe(Members& m) {
        m("dailyGifts", dailyGifts);
        m("resetOnFinish", resetOnFinish);
        m("startReclaimable", startReclaimable);
        m("resetTime", resetTime);
        m("autoPickTime", autoPickTime);
    }
};

}  // namespace corvel
