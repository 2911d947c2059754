#pragma once

#include <memory>
#include <string>

#include "sdk/ads/FullScreenAd.h"
#include "services/ads/Ad_Video.h"

namespace corvel {

/// Base of the units whose ad covers the screen.
class Ad_FullScreen : public Ad_Video {
public:
    std::string LastMediationClassName() const override { return ad ? ad->MediationAdapterClassName() : ""; }
    /// Not before the load's outcome has reached the main thread, so that an ad cannot be shown ahead of it.
    bool GetLoaded() const override { return ad && ad->IsLoaded() && !isLoading(); }

protected:
    /// The show of the rewarded kinds: at once if the ad is loaded, or else when a load succeeds.
    void ShowOrLoad();

    std::shared_ptr<sdk::FullScreenAd> ad;
};

}  // namespace corvel
