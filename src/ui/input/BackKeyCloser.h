#pragma once

#include "engine/base/Action.h"
#include "engine/scene/Node.h"

namespace corvel {

/// While `panel` is on, the back key runs `close` and goes no further: for a panel that looks like a popup without
/// being one, so that the key neither leaves the scene behind it nor counts towards quitting.
void CloseOnBack(Node& panel, Action close);

}  // namespace corvel
