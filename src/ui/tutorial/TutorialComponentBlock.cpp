/*
 * Switches the blocker on for the entrance and the exit, reporting at once both times as nothing
 * here animates; in between, `Block_Through_Tutorial` decides.
 */
#include "ui/tutorial/TutorialComponentBlock.h"

#include "ui/widgets/UIRayCastReciever.h"

namespace corvel {

void TutorialComponentBlock::StartComponent(Tutorial&, Action afterAnimationCallback) {
    Blocker->SetEnabled(true);
    ReportStarted(afterAnimationCallback);
}

void TutorialComponentBlock::TutorialStartedAfterAnimations() {
    if (!Block_Through_Tutorial) Blocker->SetEnabled(false);
}

void TutorialComponentBlock::EndComponent(Action afterAnimationCallback) {
    Blocker->SetEnabled(true);
    ReportEnded(afterAnimationCallback);
}

void TutorialComponentBlock::TutorialFinishedAfterAnimations() {
    TutorialComponent::TutorialFinishedAfterAnimations();
    // Off after a cancel too, which may come in the middle of the entrance.
    Blocker->SetEnabled(false);
}

}  // namespace corvel
