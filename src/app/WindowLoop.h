#pragma once

#include "app/Flags.h"

namespace corvel {

/// Plays the game in a window, in real time, until it quits. Throws if it cannot start.
void PlayInWindow(const Flags& flags);

}  // namespace corvel
