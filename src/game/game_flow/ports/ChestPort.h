#pragma once

#include <string>
#include <vector>

#include "core/events/GEvent.h"
#include "engine/base/Seam.h"
#include "game/currency/RewardData.h"

namespace corvel {

struct GEvent_ChestPopUp_Closed : GEvent<GEvent_ChestPopUp_Closed> {};

/// How the chest presents its rewards.
struct ChestOptions {
    std::string Title_Key;
    std::string Image_Key = "Normal_Chest";
    bool fullScreen = false;
    bool instant = false;
    bool LaunchPopUp = true;
    bool GiveCurrencyToPlayer = true;
    bool interstitialCheck = false;
    bool handleAndroidBack = false;
    bool instantReward = false;
};

/// The reward chest.
class ChestPort : public Seam<ChestPort> {
public:
    /// Ends with `GEvent_ChestPopUp_Closed`, possibly inside this call: listen first. Without a chest the rewards are
    /// paid unseen.
    virtual void SetChest_Normal(const std::vector<RewardData>& rewards, const ChestOptions& options);
};

}  // namespace corvel
