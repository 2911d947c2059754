/*
 * Runs a small gift widget by itself: once a second it rewrites the countdown, and it asks for the
 * state again when less than a second is left.
 */
#include "rewards/daily_gift/Test_DailyGiftWG.h"

#include "core/util/Extensions.h"
#include "engine/base/Time.h"
#include "engine/text/Text.h"
#include "rewards/daily_gift/DailyGiftManager.h"

namespace corvel {
namespace {

/// Once the frames in which it ticked add up to this, every tick refreshes the state.
constexpr float settlingSeconds = 5;

}  // namespace

void Test_DailyGiftWG::OnFirstFrame() {
    // Without a manager the tick is not started, which is why Refresh and RefreshClock use it
    // without a check.
    if (!DailyGiftManager::i()) return;
    Refresh();
    Start(Tick());
}

Task Test_DailyGiftWG::Tick() {
    for (float frameTimes = 0;;) {
        co_await Seconds(1);
        if (DisabledGO->IsActive() && RefreshClock() < TimeSpan::FromSeconds(1)) Refresh();
        // Each tick adds the time of one frame, so at 60 frames a second about 300 ticks go by
        // before the sum passes 5.
        frameTimes += Time::Delta();
        if (frameTimes > settlingSeconds) Refresh();
    }
}

void Test_DailyGiftWG::Refresh() {
    const bool ready = DailyGiftManager::i()->isGiftReady();
    ShowReady(ready);
    if (!ready) RefreshClock();
}

void Test_DailyGiftWG::ShowReady(bool ready) {
    ActiveGO->SetActive(ready);
    DisabledGO->SetActive(!ready);
}

TimeSpan Test_DailyGiftWG::RefreshClock() {
    const TimeSpan left = DailyGiftManager::i()->TimeToNextGift();
    ClockText->SetText(Extensions::ToString_HourToSeconds_hmsFormat(left));
    return left;
}

void Test_DailyGiftWG::GetGift() {
    if (const auto manager = DailyGiftManager::i()) manager->GivePlayerDailyGift(false);
    ShowReady(false);
}

}  // namespace corvel
