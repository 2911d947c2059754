#include "game/currency/CurrencyManager_Template.h"

#include "core/remote_config/RemoteConfigManager.h"
#include "core/util/Trace.h"
#include "game/currency/CurrencyManager.h"
#include "game/currency/CurrencyUI.h"
#include "platform/Rounding.h"
#include "ui/particles/ParticleManager.h"

namespace corvel {
namespace {

constexpr float defaultRollSeconds = 0.5F;

void ShowAtOnce(const std::string& type) {
    if (const auto counter = CurrencyUI::GetInstance(type)) counter->InstantUpdate();
}

/// `finished` follows the first counter to end its roll.
void RollCounters(const std::string& type, float seconds, const Action& finished) {
    const auto pending = std::make_shared<Action>(finished);
    CurrencyUI::DoForeach(
        type, [&](CurrencyUI& counter) { counter.UpdateAndAnimate(seconds, [pending] { CallOnce(*pending); }); });
}

}  // namespace

void CurrencyManager_Template::Initialize(const std::shared_ptr<CurrencySettings>& mySettings) {
    if (mySettings) settings = *mySettings;
    if (const auto gamePlay = RemoteConfigManager::GamePlaySettings()) {
        settings.Costs.Set(CurrencyManager::COST_BULLSEYE, gamePlay->BULLSEYE_COST);
        settings.Costs.Set(CurrencyManager::COST_HINT, gamePlay->HINT_COST);
        settings.Costs.Set(CurrencyManager::COST_ROCKET, gamePlay->ROCKET_COST);
    }
}

int* CurrencyManager_Template::Held(const std::string& type) {
    SerializedCurrencyDictionary* amounts = currentCurrency();
    if (!amounts) return nullptr;
    const int* initial = settings.InitialCurrencies.Find(type);
    if (initial && !amounts->ContainsKey(type)) amounts->Set(type, *initial);
    return amounts->Find(type);
}

int CurrencyManager_Template::GetCurrency(const std::string& type) {
    const int* held = Held(type);
    return held ? *held : unknownAmount;
}

void CurrencyManager_Template::SetCurrency(const std::string& type, int amount) {
    if (SerializedCurrencyDictionary* amounts = currentCurrency()) amounts->Set(type, amount);
}

int CurrencyManager_Template::GetCurrency_initial(const std::string& type) const {
    return settings.InitialCurrencies.ValueOr(type, unknownAmount);
}

// Sums stop at the ends of `int`, so that no gain can turn a fortune into a debt.
void CurrencyManager_Template::_AddCurrency(const std::string& type, int amount) {
    if (int* held = Held(type)) *held = TruncateToInt(static_cast<double>(*held) + amount);
}

bool CurrencyManager_Template::_RemoveCurrency(const std::string& type, int amount) {
    int* held = Held(type);
    if (!held || *held < amount) return false;
    *held = TruncateToInt(static_cast<double>(*held) - amount);
    return true;
}

void CurrencyManager_Template::AddCurrency_UpdateUIInstant(const std::string& type, int amount) {
    _AddCurrency(type, amount);
    ShowAtOnce(type);
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIInstant(const std::string& type, int amount) {
    if (!_RemoveCurrency(type, amount)) return false;
    ShowAtOnce(type);
    return true;
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIInstant(const std::string& type, const std::string& costAlias) {
    const int price = GetCost(costAlias);
    return price != 0 && RemoveCurrency_UpdateUIInstant(type, price);
}

void CurrencyManager_Template::AddCurrency_UpdateUIAnimate(const std::string& type, int amount,
                                                           const CurrencyAnimation& animation) {
    _AddCurrency(type, amount);
    if (animation.AnimateParticles && FlyCoins(type, amount, animation)) return;
    if (animation.AnimateCurrencyUI)
        RollCounters(type, animation.currencyUI_AnimationTime.value_or(defaultRollSeconds),
                     animation.currencyUI_callback);
}

bool CurrencyManager_Template::FlyCoins(const std::string& type, int amount, const CurrencyAnimation& animation) {
    const Ref<CurrencyUI> counter = animation.AnimateCurrencyUI ? CurrencyUI::GetInstance(type) : nullptr;
    if (!animation.Particles_StartPoint || (!animation.Particles_EndPoint && !counter)) {
        Trace::LogWarning(
            "CurrencyManager: Se está intentanto animar particula de monedas, pero no tengo punto inicial y/o final");
        return false;
    }
    const auto coins = ParticleManager::i();
    if (!coins) return false;

    const Vec2 end =
        animation.Particles_EndPoint ? *animation.Particles_EndPoint : counter->AnimationTarget().WorldPosition();
    coins->AnimateCoins(*animation.Particles_StartPoint, end, ParticleManager::AmountOfCoins(amount),
                        animation.Particles_Sound, nullptr, animation.Particles_finalCallback);
    After(Seconds(coins->forceTime + coins->forceWait + coins->moveTime),
          [type, animation, rolls = static_cast<bool>(counter),
           seconds = animation.currencyUI_AnimationTime.value_or(coins->forceWait)] {
              Call(animation.Particles_firstCoinCallback);
              if (rolls) RollCounters(type, seconds, animation.currencyUI_callback);
          });
    return true;
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIAnimate(const std::string& type, int amount,
                                                              bool AnimateCurrencyUI, float currencyUI_AnimationTime,
                                                              const Action& currencyUI_callback) {
    if (!_RemoveCurrency(type, amount)) return false;
    if (AnimateCurrencyUI) RollCounters(type, currencyUI_AnimationTime, currencyUI_callback);
    return true;
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIAnimate(const std::string& type, const std::string& costAlias,
                                                              bool AnimateCurrencyUI, float currencyUI_AnimationTime,
                                                              const Action& currencyUI_callback) {
    const int price = GetCost(costAlias);
    return price != 0 && RemoveCurrency_UpdateUIAnimate(type, price, AnimateCurrencyUI, currencyUI_AnimationTime,
                                                        currencyUI_callback);
}

}  // namespace corvel
