#pragma once

#include "engine/base/Signal.h"
#include "engine/widgets/Control.h"

namespace corvel {

/// A switch that a click turns over.
class Toggle : public Control {
public:
    /// Shown while the toggle is on, and while it is off. Either may be empty.
    Ref<Node> onLook;
    Ref<Node> offLook;

    Signal<bool> OnValueChanged;

    bool IsOn() const { return on; }
    /// Raises `OnValueChanged` if the value is a new one.
    void SetOn(bool value);
    void SetOnWithoutNotice(bool value);

protected:
    void OnEnable() override { SetOnWithoutNotice(on); }
    void Clicked() override { SetOn(!on); }

private:
    bool on = false;
};

}  // namespace corvel
