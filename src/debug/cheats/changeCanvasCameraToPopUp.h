#pragma once

#include "engine/draw/Canvas.h"
#include "engine/scene/Node.h"
#include "ui/popups/PopUp.h"

namespace corvel {

/// Has a canvas seen through the popups' camera, so that it is sorted among them.
class changeCanvasCameraToPopUp : public Component {  // NOLINT(readability-identifier-naming)
public:
    /// That of its own node, unless set.
    Ref<Canvas> myCanvas;

protected:
    void OnCreate() override {
        if (!myCanvas) myCanvas = GetNode().Get<Canvas>();
        if (myCanvas && PopUp::AdvPopUpCamera()) myCanvas->SetCamera(PopUp::AdvPopUpCamera());
    }
};

}  // namespace corvel
