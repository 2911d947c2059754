#pragma once

#include "engine/scene/Component.h"

namespace corvel {

/// A marker for scenes. It does nothing: the module starts `Localization`.
class LocalizationInit : public Component {};

}  // namespace corvel
