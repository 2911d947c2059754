#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/events/GEvent.h"
#include "engine/base/Seam.h"
#include "game/currency/RewardData.h"

namespace corvel {

struct GEvent_ChestPopUp_Closed : GEvent<GEvent_ChestPopUp_Closed> {
    /// The chest offers no video, and leaves both as they are.
    bool RewardWatched = false;
    std::optional<RewardData> RewardedData;
};

/// How the chest presents its rewards.
struct ChestOptions {
    std::string Title_Key;
    std::string Image_Key = "Normal_Chest";
    /// Opens and closes through the scene's fade.
    bool fullScreen = false;
    /// Opens by itself instead of waiting for a tap.
    bool instant = false;
    bool LaunchPopUp = true;
    bool GiveCurrencyToPlayer = true;
    /// An interstitial may follow.
    bool interstitialCheck = false;
    /// The back key is ignored meanwhile.
    bool handleAndroidBack = false;
    /// The counters show the new balances at once, not when the chest closes.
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
