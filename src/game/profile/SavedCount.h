#pragma once

#include <algorithm>

namespace corvel {

/// A count read from a save, brought to where counting on from it cannot overflow.
constexpr int SavedCount(int stored, int least = 0) {
    return std::clamp(stored, least, 1'000'000'000);
}

}  // namespace corvel
