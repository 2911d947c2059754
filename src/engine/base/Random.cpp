#include "engine/base/Random.h"

#include <random>

namespace corvel {
namespace {

// The standard fixes this generator's output but not that of its distributions, hence the arithmetic below.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator;
    return generator;
}

int FromSpan(int min, int64_t count) {
    return count <= 0 ? min : static_cast<int>(min + static_cast<int64_t>(Random::Index(static_cast<size_t>(count))));
}

}  // namespace

void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}

int Random::Below(int min, int end) {
    return FromSpan(min, int64_t{end} - min);
}

int Random::Between(int min, int max) {
    return FromSpan(min, int64_t{max} - min + 1);
}

size_t Random::Index(size_t count) {
    return count == 0 ? 0 : Bits() % count;
}

float Random::Value() {
    constexpr int mantissaBits = 24;
    return static_cast<float>(Bits() >> (64 - mantissaBits)) / (1 << mantissaBits);
}

uint64_t Random::Bits() {
    return Generator()();
}

}  // namespace corvel
