#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/util/Singleton.h"
#include "engine/resources/NodeTemplate.h"
#include "ui/particles/MoneyParticle.h"

namespace corvel {

class Members;

struct ParticleManagerSettings {
    /// The template that carries the manager.
    Asset<NodeTemplate> ParticlesSystemPrefab;

    void Describe(Members& m);
};

/// Flies bursts of coins between two points of the world. `i()` is empty until the module has started.
class ParticleManager : public SingletonNonPersistant<ParticleManager> {
public:
    /// Which landings sound. "SkipN" is the first, and then one after every N silent ones; `Auto` skips a sixth of the
    /// number of coins each time.
    enum class AnimateCoinsSoundMode { Auto = -2, All, FirstHalfCoins, Skip1, Skip2, Skip3, Skip4, Skip5, Skip6 };

    static constexpr const char* prefsPathFromResources = "ParticleManagerSettings";

    Template<MoneyParticle> originalCoin;
    Ref<Node> coinsParent;
    /// As in `MoneyParticle::Flight`. `forceWait` is how much later than the first coin the last one leaves.
    float force = 1;
    float forceTime = 0.3F;
    float forceWait = 0.2F;
    float moveTime = 0.2F;
    Curve moveCurve_X;
    Curve moveCurve_Y;

    void Initialize(std::shared_ptr<const ParticleManagerSettings> mySettings) { settings = std::move(mySettings); }

    /// The number of coins that a gain is worth: 9 for 25, 16 for 100.
    static int AmountOfCoins(int amountGained);

    /// At least two coins fly. Each may sound when its progress passes the threshold. `firstCoinsCallback` runs at the
    /// first arrival, and `callback` as soon as this burst or any other has ended.
    void AnimateCoins(Vec2 startPosition, Vec2 endPosition, int numberOfCoins, std::string soundAlias = "",
                      Action firstCoinsCallback = nullptr, Action callback = nullptr,
                      AnimateCoinsSoundMode soundCoinsMode = AnimateCoinsSoundMode::Auto,
                      float oneCoinAlmosftFinishedAdvance = 0.8F);
    /// The same, but it keeps the callbacks of a burst that never ended.
    void ForceAnimateCoins(Vec2 startPosition, Vec2 endPosition, int numberOfCoins, std::string soundAlias = "",
                           Action firstCoinsCallback = nullptr, Action callback = nullptr,
                           AnimateCoinsSoundMode soundCoinsMode = AnimateCoinsSoundMode::Auto,
                           float oneCoinAlmosftFinishedAdvance = 0.8F);
    /// From the start of a burst to the next end of any.
    bool isPlaying() const { return playing; }

    /// An active coin, which is the caller's until its node is switched off.
    MoneyParticle& GiveMeCoin();
    static void DestroyThisCoin(MoneyParticle& coin) { coin.destroyThisCoin(); }

private:
    struct Burst;

    void Arrive(Burst& burst);

    std::shared_ptr<const ParticleManagerSettings> settings;
    std::vector<Ref<MoneyParticle>> coinPool;
    Signal<> waitingCallbacks;
    bool playing = false;
};

/// The manager on a canvas above the popups, and the coin that it flies.
Node& BuildParticlesSystem(Node& parent);
MoneyParticle& BuildFlyingCoin(Node& parent);

}  // namespace corvel
