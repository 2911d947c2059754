/*
 * Passes a click on to the widget only if it can be pressed at that moment.
 */
#include "engine/widgets/Control.h"

#include "engine/draw/OpacityGroup.h"

namespace corvel {

bool Control::IsPressable() const {
    return interactable && OpacityGroup::AllowsInteraction(GetNode());
}

void Control::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsPressable()) Clicked();
}

}  // namespace corvel
