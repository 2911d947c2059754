#pragma once

#include "engine/draw/HitArea.h"

namespace corvel {

/// An input blocker: invisible, and while enabled it keeps the pointer from whatever lies below.
class UIRayCastReciever : public HitArea {};

}  // namespace corvel
