#pragma once

#include "rewards/daily_gift/DailyGiftManager_Template.h"

namespace corvel {

/// This game's daily gift: it follows the remote configuration, and pays through the chest.
class DailyGiftManager : public DailyGiftManager_Template {
public:
    std::string DailyGifts_Serialized() const override;
    bool StartsReclamaible() const override;
    bool ResetsOnFinish() const override;

    void Initialize() override;

protected:
    void OnDisable() override;
    void Pay(const DailyGift& gift) override;

private:
    void OnRemoteConfigUpdated();
};

}  // namespace corvel
