#pragma once

#include "engine/json/Members.h"

namespace corvel {

enum class TimeSystemUpdatePeriodEnum { EveryFrame = 0, EverySecond = 1, EveryMinute = 2, EveryHour = 3 };

struct TimeSystemSettings {
    TimeSystemUpdatePeriodEnum TimerUpdate = TimeSystemUpdatePeriodEnum::EverySecond;
    /// In seconds of scaled time, like the intervals below.
    float OnlineTime_TimeOut = 5;
    /// Between re-checks outside levels and in them. With the first at 0 or less there are none anywhere.
    int SecondsBetweenAutoCheck = 30;
    int SecondsBetweenAutoCheck_inGame = 5;
    /// Every this many re-checks, one asks the time server. 0 or less: none does.
    int AutoChecksBetweenOnlineTime = 5;
    int AutoChecksBetweenOnlineTime_inGame = 20;

    void Describe(Members& m) {
        m("TimerUpdate", TimerUpdate);
        m("OnlineTime_TimeOut", OnlineTime_TimeOut);
        m("SecondsBetweenAutoCheck", SecondsBetweenAutoCheck);
        m("SecondsBetweenAutoCheck_inGame", SecondsBetweenAutoCheck_inGame);
        m("AutoChecksBetweenOnlineTime", AutoChecksBetweenOnlineTime);
        m("AutoChecksBetweenOnlineTime_inGame", AutoChecksBetweenOnlineTime_inGame);
    }
};

}  // namespace corvel
