/*
 * Gives each stored setting its key for Members, and each ad type its name for messages. The keys
 * are part of the stored format, so renaming one cuts off the values saved under it.
 */
#include "services/ads/AdSettings.h"

#include "engine/json/Members.h"

namespace corvel {

std::string_view NameOf(Ad_Type type) {
    switch (type) {
        case Ad_Type::Banner: return "Banner";
        case Ad_Type::Interstitial: return "Interstitial";
        case Ad_Type::Rewarded: return "Rewarded";
        case Ad_Type::RewardedInterstitial: return "RewardedInterstitial";
        default: return "Undefined";
    }
}

// AdType and the `Real_` ids are left out, because the ad manager works them out on each run from
// the fields listed here.
void AdConfig::Describe(Members& m) {
    m("Alias", Alias);
    m("AdUnitID_Android", AdUnitID_Android);
    m("AdUnitID_IOS", AdUnitID_IOS);
    m("BidSlotID_Android", BidSlotID_Android);
    m("BidSlotID_IOS", BidSlotID_IOS);
    m("BidSlotID_Android_728", BidSlotID_Android_728);
    m("BidSlotID_IOS_728", BidSlotID_IOS_728);
}

void AdConfig_Banner::Describe(Members& m) {
    // Describe is not virtual, so the shared fields have to be added by this explicit call.
    AdConfig::Describe(m);
    m("BannerSize", BannerSize);
    m("BannerPosition", BannerPosition);
    m("CustomSize", CustomSize);
}

void AdSettings::Describe(Members& m) {
    m("appId", appId);
    m("appId_ios", appId_ios);
    m("BidderAppID_Android", BidderAppID_Android);
    m("BidderAppID_IOS", BidderAppID_IOS);
    m("Preload_time", Preload_time);
    m("BannerConfigs", BannerConfigs);
    m("InterstitialConfigs", InterstitialConfigs);
    m("RewardedConfigs", RewardedConfigs);
    m("RewardedInterstitialConfigs", RewardedInterstitialConfigs);
}

}  // namespace corvel
