#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace corvel {

/// The game's one source of chance. The same seed gives the same draws on every machine.
class Random {
public:
    static void Seed(uint64_t seed);

    /// From `min` up to but without `end`; `min` when that range is empty.
    static int Below(int min, int end);
    /// From `min` to `max`, both included; `min` when `max` is lower.
    static int Between(int min, int max);
    /// An index into `count` things; 0 when there are none.
    static size_t Index(size_t count);
    /// From 0 up to but without 1.
    static float Value();
    static float Float(float min, float max) { return min + (max - min) * Value(); }
    static uint64_t Bits();

    template <class Container>
    static void Shuffle(Container& items) {
        for (size_t count = std::size(items); count > 1; --count) std::swap(items[count - 1], items[Index(count)]);
    }
};

}  // namespace corvel
