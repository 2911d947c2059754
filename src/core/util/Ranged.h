/*
 * Draws a random value between two stored ends and passes both ends to Members under their field
 * names.
 */
#pragma once

#include "engine/base/Random.h"
#include "engine/json/Members.h"

namespace corvel {

/// A range to draw from, both ends included.
template <class T>
struct Ranged {
    T minValue = 0;
    T maxValue = 0;

    T GetRandomValue() const {
        // Decided at compile time, so a whole-number range is drawn without going through floats.
        if constexpr (std::integral<T>) {
            return Random::Between(minValue, maxValue);
        } else {
            return Random::Float(minValue, maxValue);
        }
    }

    void Describe(Members& m) {
        m("minValue", minValue);
        m("maxValue", maxValue);
    }
};

using RangedInt = Ranged<int>;
using RangedFloat = Ranged<float>;

}  // namespace corvel
