#pragma once

#include "ui/tutorial/AnimatedTutorialComponent.h"

namespace corvel {

/// What a tutorial has to say.
class TutorialComponent_Label : public AnimatedTutorialComponent {
public:
    Ref<OpacityGroup> Label_CG;
    Ref<Node> Label_RT;

protected:
    Ref<OpacityGroup> OpacityTarget() const override { return Label_CG; }
    Ref<Node> ScaleTarget() const override { return Label_RT; }
};

}  // namespace corvel
