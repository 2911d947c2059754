/*
 * Launches bursts of pooled coins and tracks when they land and arrive. `ForceAnimateCoins` makes
 * one shared `Burst` record, and each coin's callbacks hold it, so it lives as long as some coin
 * still needs it. A coin reports twice: `Land` when its progress passes the threshold, which may
 * play a sound, and `Arrive` when its flight is over. The last arrival of a burst clears `playing`
 * and raises the waiting callbacks, which all bursts share.
 */
#include "ui/particles/ParticleManager.h"

#include <cmath>
#include <cstdint>

#include "core/sound/SoundSystem.h"
#include "engine/json/Members.h"

namespace corvel {
namespace {

constexpr float hoverSeconds = 0.25F;

}  // namespace

struct ParticleManager::Burst {
    std::string soundAlias;
    AnimateCoinsSoundMode mode;
    int asked;
    Action firstCoinsCallback;
    int landed = 0;
    int arrived = 0;

    int Size() const { return std::max(asked, 2); }

    // Asked before `landed` goes up, so the first landing is number 0 and sounds in every mode.
    // With 16 coins, `Auto` skips 16 / 6 = 2 after each sound, so landings 0, 3, 6, 9, 12 and 15
    // sound.
    bool NextLandingSounds() const {
        using enum AnimateCoinsSoundMode;
        if (mode == FirstHalfCoins) return landed < std::max(asked / 2, 1);
        // The numeric values of the enum matter: Skip1 to Skip6 equal the number of silent
        // landings, while `All` is -1. The test for `skipped <= 0` must come first, or `All` would
        // take a remainder by zero.
        const int skipped = mode == Auto ? asked / 6 : static_cast<int>(mode);
        return skipped <= 0 || landed % (skipped + 1) == 0;
    }

    void Land() {
        if (!soundAlias.empty() && NextLandingSounds()) SoundSystem::Play(soundAlias);
        ++landed;
    }
};

void ParticleManagerSettings::Describe(Members& m) {
    m("ParticlesSystemPrefab", ParticlesSystemPrefab);
}

int ParticleManager::AmountOfCoins(int amountGained) {
    int coins = 2;
    // Each further coin costs about a tenth more, rounded up: 1, 2, 3, 4 and so on. For 25 the
    // sums are 1, 3, 6, 10, 15, 21, 28, so seven coins join the first two. Zero or less gives 2.
    for (int64_t sum = 0, term = 1; sum < amountGained; ++coins) {
        sum += term;
        term = static_cast<int64_t>(std::ceil(static_cast<float>(term) * 1.1F));
    }
    return coins;
}

void ParticleManager::AnimateCoins(Vec2 startPosition, Vec2 endPosition, int numberOfCoins, std::string soundAlias,
                                   Action firstCoinsCallback, Action callback, AnimateCoinsSoundMode soundCoinsMode,
                                   float oneCoinAlmosftFinishedAdvance) {
    if (!playing) waitingCallbacks.Clear();
    ForceAnimateCoins(startPosition, endPosition, numberOfCoins, std::move(soundAlias), std::move(firstCoinsCallback),
                      std::move(callback), soundCoinsMode, oneCoinAlmosftFinishedAdvance);
}

void ParticleManager::ForceAnimateCoins(Vec2 startPosition, Vec2 endPosition, int numberOfCoins, std::string soundAlias,
                                        Action firstCoinsCallback, Action callback,
                                        AnimateCoinsSoundMode soundCoinsMode, float oneCoinAlmosftFinishedAdvance) {
    waitingCallbacks.AddUnowned(std::move(callback));
    playing = true;
    const auto burst = std::make_shared<Burst>(
        Burst{std::move(soundAlias), soundCoinsMode, numberOfCoins, std::move(firstCoinsCallback)});

    // `Size` is at least 2, which keeps the divisor of the stagger at 1 or more. Each coin is
    // activated as it is taken, so the next turn gets another one.
    for (int index = 0; index < burst->Size(); ++index) {
        GiveMeCoin().Animate({
            .startPosition = startPosition,
            .targetPosition = endPosition,
            .force = force,
            .forceTime = forceTime,
            .waitOnAir = hoverSeconds,
            .forceWait = forceWait * static_cast<float>(index) / static_cast<float>(burst->Size() - 1),
            .moveTime = moveTime,
            .curve_x = moveCurve_X,
            .curve_y = moveCurve_Y,
            .almostFinishCallback = [burst] { burst->Land(); },
            .advanceAlmostFinishedCallback = oneCoinAlmosftFinishedAdvance,
            .callback = Bind(this, [this, burst] { Arrive(*burst); }),
        });
    }
}

void ParticleManager::Arrive(Burst& burst) {
    ++burst.arrived;
    CallOnce(burst.firstCoinsCallback);
    if (burst.arrived < burst.Size()) return;
    // Cleared before the callbacks run: one that starts a new burst sets it to true again, and
    // clearing it afterwards would undo that.
    playing = false;
    waitingCallbacks.RaiseAndClear();
}

MoneyParticle& ParticleManager::GiveMeCoin() {
    const auto idle =
        std::ranges::find_if(coinPool, [](const auto& coin) { return coin && !coin->GetNode().IsActive(); });
    // The reference is to the coin itself and not to its slot in the vector, so later growth of
    // the pool leaves it valid.
    MoneyParticle& coin =
        idle != coinPool.end() ? **idle : *coinPool.emplace_back(Instantiate(originalCoin, *coinsParent));
    coin.GetNode().SetActive(true);
    return coin;
}

}  // namespace corvel
