#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace corvel {

/// Base of the widgets that act on a click. The node, or one below it, needs a graphic that catches hits.
class Control : public Component, public PressHandler {
public:
    bool interactable = true;

    /// `interactable`, and in no opacity group that is not.
    bool IsPressable() const override;
    void OnPointerClick(const PointerEvent& event) final;

protected:
    virtual void Clicked() = 0;
};

}  // namespace corvel
