#pragma once

#include <string>

#include "engine/base/Action.h"
#include "engine/base/Seam.h"

namespace corvel {

/// What the game flow and the levels ask of the ad manager.
class AdsPort : public Seam<AdsPort> {
public:
    virtual void Banner_Show() {}
    virtual void Banner_Hide() {}
    virtual bool Banner_Shown() const { return false; }

    /// The pacing check on entering an ad scene such as "GAMEPLAY", which is recorded unless `DontSet`.
    virtual bool SetIntCheckScene(const std::string& /*newScene*/, bool /*ShowInterstitial*/, bool /*DontSet*/) {
        return false;
    }

    virtual bool HasInitialInterstitial() const { return false; }
    /// `After` runs exactly once, and does not wait for the ad to close.
    virtual void Show_Initial_Interstitial(Action After) { Call(After); }
};

}  // namespace corvel
