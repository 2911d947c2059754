#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Color.h"

namespace corvel {

/// From "#rrggbb" or "#rrggbbaa"; none for anything else.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace corvel
