#pragma once

#include <string>

#include "play/hints/UIHint.h"
#include "ui/kit/Place.h"

namespace corvel {

/// The price hangs 34 below the button, and its badges reach 38 above it and 20 to each side.
inline const Vec2 hintButtonSize{160, 160};

/// Adds the round button of "Hint", "Bullseye", "Rocket" or "Bees", wired to its behaviour. What is pressed bears the
/// type as its name.
UIHint& AddHintButton(Node& parent, const std::string& type, const kit::Place& place);

/// Has the button shake when the player has found no word for a while.
void ShakeWhenIdle(UIHint& hint);

}  // namespace corvel
