/*
 * Connects the game flow to the ad manager and starts that manager. The port is installed first,
 * then the manager is added to the bootstrap's game object, and it is initialized once its
 * settings have been loaded. The bootstrap's callback is handed to the manager and is not run
 * here.
 */
#include "services/ads/AdInitializer.h"

#include "game/game_flow/ports/AdsPort.h"
#include "services/ads/AdManager.h"

namespace corvel {
namespace {

// Lets the game flow use ads through AdsPort without depending on AdManager.
class AdsLink : public AdsPort {
public:
    void Banner_Show() override { AdManager::Banner_Show(); }
    void Banner_Hide() override { AdManager::Banner_Hide(); }
    bool Banner_Shown() const override { return AdManager::Banner_Shown(); }

    bool SetIntCheckScene(const std::string& newScene, bool ShowInterstitial, bool DontSet) override {
        return AdManager::SetIntCheckScene(newScene, ShowInterstitial, DontSet);
    }

    bool HasInitialInterstitial() const override { return AdManager::HasInitialInterstitial(); }
    void Show_Initial_Interstitial(Action After) override {
        // Needs a living manager, unlike the static calls above.
        AdManager::i()->Show_Initial_Interstitial(std::move(After));
    }
};

}  // namespace

void AdInitializer::Initialize(const VortanInitParameters& parameters) {
    AdsPort::InstallNew<AdsLink>();
    const Ref<AdManager> manager = parameters.gameObject->Add<AdManager>();
    parameters.SettingsLoaderHelper<AdSettings>(
        AdManager::prefsPathFromResources,
        [manager, ready = parameters.Callback](auto settings) { manager->Initialize(std::move(settings), ready); });
}

}  // namespace corvel
