#pragma once

#include <vector>

#include "ui/tutorial/TutorialComponent.h"

namespace corvel {

/// Lays four blockers around the target at the end of the first frame, so that nothing else can be touched.
class TutorialComponent_RCMask : public TutorialComponent, public ITutorialComponentHasTarget {
public:
    /// The hole. Without a target it stays where it was built.
    Ref<Node> Mask;
    /// To go right of the hole, left of it, above and below it. They share its parent.
    std::vector<Ref<Node>> Blockers;

    void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override;
    float AnimTime() const override { return 0.5F; }

private:
    Task CoverTarget(Action report);
    void PlaceHole();
    void LayBlockers();
};

}  // namespace corvel
