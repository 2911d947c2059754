#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/util/Singleton.h"
#include "game/currency/CurrencySettings.h"

namespace corvel {

/// How a gain is shown. With the defaults, nothing on the screen changes.
struct CurrencyAnimation {
    /// Coins fly between two points of the world. Without an end point they land on the counter.
    bool AnimateParticles = false;
    std::optional<Vec2> Particles_StartPoint;
    std::optional<Vec2> Particles_EndPoint;
    std::string Particles_Sound;
    /// The counters roll: when the coins arrive, or else at once. They roll for this many seconds; left out, for half
    /// a second without a flight, and after one for the particle manager's `forceWait`.
    bool AnimateCurrencyUI = false;
    std::optional<float> currencyUI_AnimationTime;
    /// Each runs only if what it follows is shown.
    Action currencyUI_callback;
    Action Particles_firstCoinCallback;
    Action Particles_finalCallback;
};

/// The wallet: the one way to change the player's coins and items. It keeps no amounts of its own.
class CurrencyManager_Template : public SingletonNonPersistant<CurrencyManager_Template> {
public:
    static constexpr const char* prefsPathFromResources = "CurrencySettings";
    /// The amount of a key that the wallet does not know.
    static constexpr int unknownAmount = -12345;

    void Initialize(const std::shared_ptr<CurrencySettings>& mySettings);

    /// Where the amounts are kept; null when there is no such place.
    virtual SerializedCurrencyDictionary* currentCurrency() = 0;

    int GetCurrency(const std::string& type);
    void SetCurrency(const std::string& type, int amount);
    int GetCurrency_initial(const std::string& type) const;
    const SerializedCurrencyDictionary& GetInitalCurrency_Dictionary() const { return settings.InitialCurrencies; }
    /// 0 for an unknown alias.
    int GetCost(const std::string& costAlias) const { return settings.Costs.ValueOr(costAlias, 0); }

    // A removal takes all or nothing, and answers which. One by alias fails for a price of 0.

    /// These leave the counters as they are.
    void _AddCurrency(const std::string& type, int amount);
    bool _RemoveCurrency(const std::string& type, int amount);

    /// The newest counter of the key shows the amount at once.
    void AddCurrency_UpdateUIInstant(const std::string& type, int amount);
    bool RemoveCurrency_UpdateUIInstant(const std::string& type, int amount);
    bool RemoveCurrency_UpdateUIInstant(const std::string& type, const std::string& costAlias);

    /// The amount changes at once; only its showing takes time.
    void AddCurrency_UpdateUIAnimate(const std::string& type, int amount, const CurrencyAnimation& animation = {});
    bool RemoveCurrency_UpdateUIAnimate(const std::string& type, int amount, bool AnimateCurrencyUI,
                                        float currencyUI_AnimationTime, const Action& currencyUI_callback = {});
    bool RemoveCurrency_UpdateUIAnimate(const std::string& type, const std::string& costAlias, bool AnimateCurrencyUI,
                                        float currencyUI_AnimationTime, const Action& currencyUI_callback = {});

private:
    /// The amount held, which starts as the initial one. Null for an unknown key.
    int* Held(const std::string& type);
    /// False when the coins have no way to go.
    bool FlyCoins(const std::string& type, int amount, const CurrencyAnimation& animation);

    CurrencySettings settings;
};

}  // namespace corvel
