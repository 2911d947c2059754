/*
 * Feeds the daily gift from the remote configuration and pays it through the chest. The getters
 * read the settings afresh at each call, but the parsed schedule in the base class follows an
 * update only when DoSchedule runs again, 0.3 seconds later.
 */
#include "rewards/daily_gift/DailyGiftManager.h"

#include "core/remote_config/RemoteConfigManager.h"
#include "rewards/chest/ChestPopUp.h"

namespace corvel {
namespace {

constexpr float rescheduleDelay = 0.3F;

DailyGiftData Settings() {
    const auto settings = RemoteConfigManager::DailyGift();
    // Without a configuration, the defaults of DailyGiftData apply.
    return settings ? *settings : DailyGiftData();
}

}  // namespace

std::string DailyGiftManager::DailyGifts_Serialized() const {
    return Settings().dailyGifts;
}

bool DailyGiftManager::StartsReclamaible() const {
    return Settings().startReclaimable == 1;
}

bool DailyGiftManager::ResetsOnFinish() const {
    return Settings().resetOnFinish == 1;
}

void DailyGiftManager::Initialize() {
    DailyGiftManager_Template::Initialize();
    RemoteConfigManager::OnUpdated.AddUnique(this, &DailyGiftManager::OnRemoteConfigUpdated);
}

void DailyGiftManager::OnDisable() {
    RemoteConfigManager::OnUpdated.Remove(this, &DailyGiftManager::OnRemoteConfigUpdated);
}

void DailyGiftManager::OnRemoteConfigUpdated() {
    After(Seconds(rescheduleDelay), [this] { DoSchedule(); });
}

// Reached from GivePlayerDailyGift only, as the claim from the market calls the base version by
// name.
void DailyGiftManager::Pay(const DailyGift& gift) {
    ChestPopUp::SetChest_ThankYou(gift.Rewards);
}

}  // namespace corvel
