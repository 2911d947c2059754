#pragma once

#include <optional>
#include <vector>

#include "engine/base/Random.h"

namespace corvel {

class MusicExtensions {
public:
    /// None for an empty list.
    template <class T>
    static std::optional<T> RandomItem(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[Random::Index(list.size())];
    }
};

}  // namespace corvel
