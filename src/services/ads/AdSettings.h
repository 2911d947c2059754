#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/util/IntVector.h"
#include "sdk/ads/AdValues.h"

namespace corvel {

class Members;

enum class Ad_Type { Undefined = 0, Banner = 1, Interstitial = 2, Rewarded = 3, RewardedInterstitial = 4 };

std::string_view NameOf(Ad_Type type);

enum class BannerType { CurrentOrientationAdaptative = 0, PortraitAdaptative = 1, LandscapeAdaptative = 2 };

/// One ad unit. The ad manager fills in its type and the `Real_` ids, which are those in use.
struct AdConfig {
    std::string Alias = "New Alias";
    std::string AdUnitID_Android = "Add your UnirtID here";
    std::string AdUnitID_IOS;
    std::string Real_AdUnitID;
    Ad_Type AdType = Ad_Type::Undefined;

    // The header bidder's slots. Without one, the unit asks for no bid.
    std::string Real_BidSlotID;
    std::string BidSlotID_Android;
    std::string BidSlotID_IOS;
    std::string Real_BidSlotID_728;
    std::string BidSlotID_Android_728;
    std::string BidSlotID_IOS_728;

    void Describe(Members& m);
};

struct AdConfig_Banner : AdConfig {
    BannerType BannerSize = BannerType::PortraitAdaptative;
    sdk::BannerPosition BannerPosition = sdk::BannerPosition::Bottom;
    /// With a width above 0 it replaces `BannerSize`.
    IntVector CustomSize{-1, 50};

    void Describe(Members& m);
};

/// The first of each list is the default unit of its kind.
struct AdSettings {
    std::string appId;
    std::string appId_ios;
    std::string BidderAppID_Android;
    std::string BidderAppID_IOS;
    float Preload_time = 3;
    std::vector<AdConfig_Banner> BannerConfigs;
    std::vector<AdConfig> InterstitialConfigs;
    std::vector<AdConfig> RewardedConfigs;
    std::vector<AdConfig> RewardedInterstitialConfigs;

    void Describe(Members& m);
};

}  // namespace corvel
