/*
 * Connects two interfaces to the chest code: a chest request goes on to `ChestPopUp`, and an offer
 * of coins for a video becomes an ad button or the `CurrencyAdsPopUp`. `InstallChestPorts` has to
 * run before callers can reach these versions.
 */
#include "rewards/chest/ChestPorts.h"

#include "play/VideoCoins.h"
#include "rewards/chest/AdButton.h"
#include "rewards/chest/ChestPopUp.h"
#include "rewards/chest/CurrencyAdsPopUp.h"
#include "ui/popups/PopUp.h"

namespace corvel {
namespace {

class Chest : public ChestPort {
public:
    void SetChest_Normal(const std::vector<RewardData>& rewards, const ChestOptions& options) override {
        ChestPopUp::SetChest_Normal(rewards, options);
    }
};

class CoinsForVideos : public VideoCoins {
public:
    void AddCoinButton(Node& parent, const kit::Place& place) override { AddAdButton(parent, place); }

    void OfferForHint() override {
        // Set before the pop-up is shown, which reads it to choose its title.
        CurrencyAdsPopUp::TYPE = CurrencyAdsPopUp::HINT;
        PopUp::ShowAdvancedPopUp(PopUp::CURRENCYADS_ADV_POPUP);
    }
};

}  // namespace

void InstallChestPorts() {
    ChestPort::InstallNew<Chest>();
    VideoCoins::InstallNew<CoinsForVideos>();
}

}  // namespace corvel
