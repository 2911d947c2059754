/*
 * Lays the hole of a focus over its target. The start launches `CoverTarget` beside the usual
 * entrance; it places the hole once, or on each frame with `followsTarget`, until the target is
 * gone.
 */
#include "ui/tutorial/TutorialComponent_Focus.h"

#include "core/util/Extensions.h"

namespace corvel {

void TutorialComponent_Focus::StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) {
    if (Target().ImSet()) Start(CoverTarget());
    GigglingTutorialComponent::StartComponent(parentTutorial, std::move(afterAnimationCallback));
}

Task TutorialComponent_Focus::CoverTarget() {
    co_await EndOfFrame();
    while (Target().ImSet()) {
        PlaceHole(*Target().GetNode());
        if (!followsTarget) break;
        co_await NextFrame();
    }
}

void TutorialComponent_Focus::PlaceHole(const Node& target) {
    if (Target().IsRectangle()) {
        // A target of 300 by 120 with an offset of 48 gives 348 by 168, or 348 by 348 when
        // `Squared`.
        const Vec2 size = SizeToCover(target, *Mask_RT);
        // With both anchors at one point, the size delta is the size itself.
        Extensions::SetAnchors(*Mask_RT, Vec2(0.5F), Vec2(0.5F));
        Mask_RT->SetSizeDelta((Squared ? Vec2(std::max(size.x, size.y)) : size) + Offset_Vector);
        Mask_RT->SetRotation(target.Rotation());
    }
    Mask_RT->SetWorldPosition(GiveMeCorrectPosition(Target()));
}

}  // namespace corvel
