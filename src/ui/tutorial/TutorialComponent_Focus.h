#pragma once

#include "ui/tutorial/GigglingTutorialComponent.h"

namespace corvel {

/// A darkened layer with a hole, which is laid over the target at the end of the first frame. Without a target the hole
/// stays where it was built.
class TutorialComponent_Focus : public GigglingTutorialComponent, public ITutorialComponentHasTarget {
public:
    Ref<OpacityGroup> Masked;
    /// The hole.
    Ref<Node> Mask_RT;
    /// Added to the hole's size.
    Vec2 Offset_Vector{0};
    /// Takes the target's longer side for both.
    bool Squared = false;

    void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override;

protected:
    Ref<OpacityGroup> OpacityTarget() const override { return Masked; }
    Ref<Node> ScaleTarget() const override { return Mask_RT; }

private:
    Task CoverTarget();
    void PlaceHole(const Node& target);
};

/// A focus that is simply there, without transitions or giggle.
class TutorialComponent_Focus_Soft : public TutorialComponent_Focus {
public:
    bool UseGiggle() const override { return false; }
    bool AnimateAlpha_Start() const override { return false; }
    bool AnimateAlpha_End() const override { return false; }
    bool AnimateScale_Start() const override { return false; }
    bool AnimateScale_End() const override { return false; }
};

}  // namespace corvel
