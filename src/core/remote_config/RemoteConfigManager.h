/*
 * Gives typed access to the models in the current profile and turns a key's text into its model.
 * Each getter goes through `Models()`, which makes an empty profile when there is none, so a
 * getter can be called before the start. The base class fills the profile and calls
 * `Deserialize_RCModel` to build what goes into it.
 */
#pragma once

#include "core/remote_config/RemoteConfigManager_Template.h"
#include "core/remote_config/RemoteConfig_Profile.h"
#include "engine/base/Ref.h"

namespace corvel {

/// The game's tuning values. A getter is empty until the module has started. An update replaces the models and empties
/// the `Ref`s to the old ones, so ask at each use, and copy whatever must stay as it is.
class RemoteConfigManager : public RemoteConfigManager_Template {
public:
    // `get()` passes on the profile's pointer without a share in the ownership, so holding the
    // `Ref` does not keep a model alive.
    static Ref<GamePlay_RCSettings> GamePlaySettings() { return Models().RC_GamePlaySettings.get(); }
    static Ref<DailyGiftData> DailyGift() { return Models().RC_DailyGiftSettings.get(); }
    static Ref<InterstitialChecks_RC> Interstitial_Checks() { return Models().RC_IntChecks.get(); }
    static Ref<Ads_RCSettings> AdsSettings() { return Models().RC_AdsSettings.get(); }
    // Each of these languages has a level order of its own; the caller picks the getter, and none
    // falls back to another language.
    static Ref<LevelsOrderEN_RCSettings> LevelsOrderSettings_EN() { return Models().RC_LevelsOrderENSettings.get(); }
    static Ref<LevelsOrderES_RCSettings> LevelsOrderSettings_ES() { return Models().RC_LevelsOrderESSettings.get(); }
    static Ref<LevelsOrderFR_RCSettings> LevelsOrderSettings_FR() { return Models().RC_LevelsOrderFRSettings.get(); }
    static Ref<LevelsOrderDE_RCSettings> LevelsOrderSettings_DE() { return Models().RC_LevelsOrderDESettings.get(); }
    static Ref<LevelsOrderPT_RCSettings> LevelsOrderSettings_PT() { return Models().RC_LevelsOrderPTSettings.get(); }
    static Ref<LevelsOrderRU_RCSettings> LevelsOrderSettings_RU() { return Models().RC_LevelsOrderRUSettings.get(); }
    static Ref<IAP_RCSettings> IAPSettings() { return Models().RC_IAPSettings.get(); }
    static Ref<SpecialOfferRemoteConfigModel> SpecialOfferSettings() { return Models().RC_SpecialOfferSettings.get(); }
    static Ref<Progression_RCSettings> ProgressionSettings() { return Models().RC_ProgressionSettings.get(); }
    static Ref<Roulette_RCSettings> RouletteSettings() { return Models().RC_RouletteSettings.get(); }
    static Ref<Streak_RCSettings> StreakSettings() { return Models().RC_StreakSettings.get(); }
    static Ref<Rotatory_RCSettings> RotatorySettings() { return Models().RC_RotatorySettings.get(); }
    static Ref<NotificationRCConfig> NotificationsSettings() { return Models().RC_NotificationsSettings.get(); }

    // Used for the defaults as well as for the service's values, so both must have the same JSON
    // form.
    std::shared_ptr<RemoteConfigModel> Deserialize_RCModel(std::string_view key, std::string_view text) const override {
        return RemoteConfig_Profile::ReadModel(key, text);
    }
};

}  // namespace corvel
