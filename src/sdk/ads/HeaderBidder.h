#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Action.h"
#include "engine/base/Object.h"
#include "sdk/ads/AdValues.h"

namespace corvel::sdk {

struct BidSlot {
    int width = 0;
    int height = 0;
    std::string id;
};

struct BidSlotGroup {
    std::string name;
    std::vector<BidSlot> slots;
};

struct BidResponse {
    static constexpr const char* idKey = "bid";

    /// What the ad network needs to render the bid's ad: the mediation extras of an interstitial's request.
    KeyValues keyValues;
};

/// Sells a slot ahead of the ad network's own auction. Whatever can fail here throws. Main thread only.
class HeaderBidder {
public:
    HeaderBidder() = delete;

    static void Initialize(std::string_view appId);
    static void UseGeolocation(bool use);
    /// Takes the ad network's consent platform for its own.
    static void UseAdNetworkConsentPlatform();
    static void SetExplicitConsent(bool consent);
    static void UseAdNetworkAsServer();
    static void AddSlotGroup(const BidSlotGroup& group);
};

/// One request for a bid. Exactly one of its handlers runs, later and on any thread, unless it is stopped first.
class BidRequest : public Object {
public:
    std::function<void(BidResponse)> succeeded;
    Action failed;

    /// Renews the bid whenever the ad network refreshes its banner.
    void RefreshWithSmartBanner() { refreshes = true; }
    void SendForSmartBanner(std::string_view slotGroup);
    void SendForInterstitial(std::string_view slotId);

    /// The mediation extras of the banner's request, with the bid if there was one.
    KeyValues SmartBannerExtras(const std::optional<BidResponse>& response) const;

    void StopFetching() { Expire(); }
    void DisposeAd() const;

private:
    void Send(std::string_view slot);

    int number = 0;
    bool refreshes = false;
};

}  // namespace corvel::sdk
