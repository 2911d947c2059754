#pragma once

#include "engine/base/Signal.h"
#include "engine/widgets/Control.h"

namespace corvel {

/// A bare button, without a look or a sound of its own.
class Button : public Control {
public:
    Signal<> OnClick;

protected:
    void Clicked() override { OnClick.Raise(); }
};

}  // namespace corvel
