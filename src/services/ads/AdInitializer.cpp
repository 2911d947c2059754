#include "services/ads/AdInitializer.h"

#include "services/ads/AdManager.h"

namespace corvel {

void AdInitializer::Initialize(const VortanInitParameters& parameters) {
    const Ref<AdManager> manager = parameters.gameObject->Add<AdManager>();
    parameters.SettingsLoaderHelper<AdSettings>(
        AdManager::prefsPathFromResources,
        [manager, ready = parameters.Callback](auto settings) { manager->Initialize(std::move(settings), ready); });
}

}  // namespace corvel
