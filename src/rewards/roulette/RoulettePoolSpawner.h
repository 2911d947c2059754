#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "rewards/roulette/RouletteSlate.h"
#include "rewards/roulette/RouletteSlate_Text.h"

namespace corvel {

template <class Slate>
struct RoulettePool {
    std::string key;
    Template<Slate> Original;
    Ref<Node> TransformToSpawnTo;
    std::vector<Ref<Slate>> pool;
};

/// Keyed "T1" to "T3", and "TD" for a discount.
using RoulettePool_Tier = RoulettePool<RouletteSlate>;
/// Keyed by currency.
using RoulettePool_Type = RoulettePool<RouletteSlate_Text>;

/// The four layers of the wheel's slices, which are kept from one opening to the next.
struct RoulettePoolSpawner {
    std::vector<RoulettePool_Type> FrontPool, FrontTextPool;
    std::vector<RoulettePool_Tier> BackPool, BackTextPool;

    // Each shows an element and gives it. For an unknown key it reports, and gives null.
    RouletteSlate* GiveMeBack(const std::string& tier);
    RouletteSlate* GiveMeBack_Text(const std::string& tier);
    RouletteSlate_Text* GiveMeFront(const std::string& type);
    RouletteSlate_Text* GiveMeFront_Text(const std::string& type);

    void RemoveBack(RouletteSlate& slate) const;
    void RemoveBack_Text(RouletteSlate& slate) const;
    void RemoveFront(RouletteSlate_Text& slate) const;
    void RemoveFront_Text(RouletteSlate_Text& slate) const;
    void RemoveAll() const;
};

}  // namespace corvel
