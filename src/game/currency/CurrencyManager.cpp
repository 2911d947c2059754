#include "game/currency/CurrencyManager.h"

#include "game/profile/Profile.h"

namespace corvel {

SerializedCurrencyDictionary* CurrencyManager::currentCurrency() {
    const auto profile = Profile::instance();
    return profile ? &profile->Currency : nullptr;
}

CurrencyInitializer::CurrencyInitializer()
    : VortanInitializer({.vortanName = "CurrencySystem",
                         .required = true,
                         .scriptingSymbols = {"V_CUR"},
                         .dependencies = {"Particles", "Remote Config"}}) {}

void CurrencyInitializer::Initialize(const VortanInitParameters& parameters) {
    const Ref<CurrencyManager> wallet = parameters.gameObject->Add<CurrencyManager>();
    parameters.LoadSettingsOrDefaults<CurrencySettings>(
        CurrencyManager::prefsPathFromResources,
        [wallet, ready = parameters.Callback](const std::shared_ptr<CurrencySettings>& settings) {
            wallet->Initialize(settings);
            Call(ready);
        });
}

}  // namespace corvel
