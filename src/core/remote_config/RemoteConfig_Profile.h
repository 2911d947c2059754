#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/persistence/Data.h"
#include "core/remote_config/models/Ads_RCSettings.h"
#include "core/remote_config/models/DailyGiftData.h"
#include "core/remote_config/models/GamePlay_RCSettings.h"
#include "core/remote_config/models/IAP_RCSettings.h"
#include "core/remote_config/models/InterstitialChecks_RC.h"
#include "core/remote_config/models/LevelsOrder_RCSettings.h"
#include "core/remote_config/models/NotificationRCConfig.h"
#include "core/remote_config/models/Progression_RCSettings.h"
#include "core/remote_config/models/Rotatory_RCSettings.h"
#include "core/remote_config/models/Roulette_RCSettings.h"
#include "core/remote_config/models/SpecialOfferRemoteConfigModel.h"
#include "core/remote_config/models/Streak_RCSettings.h"

namespace corvel {

/// The current model of every key, which is also kept between runs.
class RemoteConfig_Profile : public Data<RemoteConfig_Profile> {
public:
    /// Models were stored into this record, in this run or an earlier one.
    bool UpdatedFirstTime = false;

    std::shared_ptr<GamePlay_RCSettings> RC_GamePlaySettings;
    std::shared_ptr<DailyGiftData> RC_DailyGiftSettings;
    std::shared_ptr<InterstitialChecks_RC> RC_IntChecks;
    std::shared_ptr<Ads_RCSettings> RC_AdsSettings;
    std::shared_ptr<LevelsOrderEN_RCSettings> RC_LevelsOrderENSettings;
    std::shared_ptr<LevelsOrderES_RCSettings> RC_LevelsOrderESSettings;
    std::shared_ptr<LevelsOrderFR_RCSettings> RC_LevelsOrderFRSettings;
    std::shared_ptr<LevelsOrderDE_RCSettings> RC_LevelsOrderDESettings;
    std::shared_ptr<LevelsOrderPT_RCSettings> RC_LevelsOrderPTSettings;
    std::shared_ptr<LevelsOrderRU_RCSettings> RC_LevelsOrderRUSettings;
    std::shared_ptr<IAP_RCSettings> RC_IAPSettings;
    std::shared_ptr<SpecialOfferRemoteConfigModel> RC_SpecialOfferSettings;
    std::shared_ptr<Progression_RCSettings> RC_ProgressionSettings;
    std::shared_ptr<Roulette_RCSettings> RC_RouletteSettings;
    std::shared_ptr<Streak_RCSettings> RC_StreakSettings;
    std::shared_ptr<Rotatory_RCSettings> RC_RotatorySettings;
    std::shared_ptr<NotificationRCConfig> RC_NotificationsSettings;

    /// Null for a key that has no model, or a text that does not read as its model.
    static std::shared_ptr<RemoteConfigModel> ReadModel(std::string_view key, std::string_view text);

    /// Puts the model into the field of its key, or empties that field if it is for another class. False when there is
    /// no such field.
    bool SetSetting(const std::shared_ptr<RemoteConfigModel>& model);
    bool HoldsModel(std::string_view key) const;

    std::string SAVE_FILE() const override { return "cloud_data"; }
    void Describe(Members& m);
    void OnAfterDeserialize();
};

}  // namespace corvel
