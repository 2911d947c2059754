#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/Ad.h"

namespace corvel::sdk {

/// An interstitial or a rewarded ad, which can be loaded again after each show.
class FullScreenAd : public Ad, public std::enable_shared_from_this<FullScreenAd> {
public:
    /// An ad that is on the screen stays alive until it has closed, whoever else lets go of it.
    static std::shared_ptr<FullScreenAd> Create(AdFormat format, std::string unitId);

    /// A rewarded interstitial comes loaded, and serves once. `outcome` gets the ad or the error, on any thread; let go
    /// of the ad on the main one.
    using LoadOutcome = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdLoadError>)>;
    static void LoadRewardedInterstitial(std::string unitId, const AdRequest& request, const LoadOutcome& outcome);

    /// Uses up the loaded ad. Fails without one, and while another ad has the screen.
    void Show();
    /// Gives up the loaded ad. A show in progress still reports its end.
    void Destroy();

private:
    FullScreenAd(AdFormat format, std::string unitId) : Ad(format, std::move(unitId)) {}

    void FailToShow(int code, const std::string& message);
    void Close(bool earned, bool loseNotification);
};

}  // namespace corvel::sdk
