#pragma once

#include "ui/tutorial/TutorialComponent.h"

namespace corvel {

class UIRayCastReciever;

/// Blocks all input while the tutorial enters and leaves.
class TutorialComponentBlock : public TutorialComponent {
public:
    Ref<UIRayCastReciever> Blocker;
    /// And in between.
    bool Block_Through_Tutorial = false;

    void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override;
    void TutorialStartedAfterAnimations() override;
    void EndComponent(Action afterAnimationCallback) override;
    void TutorialFinishedAfterAnimations() override;
};

}  // namespace corvel
