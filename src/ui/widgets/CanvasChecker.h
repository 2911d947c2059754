#pragma once

#include "engine/scene/Component.h"

namespace corvel {

/// When enabled, narrows its rectangle to the screen's proportions if it is wider than those.
class CanvasChecker : public Component {
protected:
    void OnEnable() override;
};

}  // namespace corvel
