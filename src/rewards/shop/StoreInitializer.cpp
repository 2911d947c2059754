/*
 * Starts the shop: it installs the port through which the game asks for the special offer, then
 * connects the store and reports back.
 */
#include "rewards/shop/StoreInitializer.h"

#include "game/game_flow/ports/SpecialOfferPort.h"
#include "rewards/shop/SpecialOfferManager.h"
#include "rewards/shop/StoreConnection.h"

namespace corvel {
namespace {

class SpecialOfferLink : public SpecialOfferPort {
public:
    void ShowSpecialOffer(int levelID, int coins, bool isMarketCheck,
                          std::function<void(bool shown)> OnShowFinished) override {
        // The returned bool can be dropped, because OnShowFinished tells the caller whether the
        // offer was shown.
        SpecialOfferManager::ShowSpecialOffer(levelID, coins, isMarketCheck, std::move(OnShowFinished));
    }
};

}  // namespace

void StoreInitializer::Initialize(const VortanInitParameters& parameters) {
    SpecialOfferPort::InstallNew<SpecialOfferLink>();
    StoreConnection::Start();
    Call(parameters.Callback);
}

}  // namespace corvel
