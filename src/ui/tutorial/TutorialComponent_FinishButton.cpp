/*
 * Ends the tutorial from a button, from a click beside it, or from a press anywhere. Both parts
 * keep the tutorial they are started with and go through `FinishIfAtRest`, so a press counts only
 * while that tutorial is active and at rest.
 */
#include "ui/tutorial/TutorialComponent_FinishButton.h"

#include "engine/input/Input.h"
#include "ui/tutorial/Tutorial.h"

namespace corvel {
namespace {

// `FinishTutorial` would remember a request made during the entrance and act on it later. This
// check drops the press instead.
void FinishIfAtRest(Ref<Tutorial> tutorial) {
    if (tutorial && tutorial->isActive() && !tutorial->isAnimating()) tutorial->FinishTutorial();
}

}  // namespace

void TutorialComponent_FinishButton::StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) {
    myTutorial = parentTutorial;
    GigglingTutorialComponent::StartComponent(parentTutorial, std::move(afterAnimationCallback));
}

void TutorialComponent_FinishButton::FinishButton() {
    FinishIfAtRest(myTutorial);
}

void TutorialComponent_FinishButton::BackPanelClicked() {
    if (ClickOnBackFinishes) FinishButton();
}

void TutorialComponent_NoButtonFinishButton::StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) {
    myTutorial = parentTutorial;
    Started = false;
    ReportStarted(afterAnimationCallback);
}

void TutorialComponent_NoButtonFinishButton::EndComponent(Action afterAnimationCallback) {
    // First, since the report may start the tutorial again.
    Started = false;
    ReportEnded(afterAnimationCallback);
}

void TutorialComponent_NoButtonFinishButton::FinishButton() {
    FinishIfAtRest(myTutorial);
}

// `Started` is set when every part has entered and cleared as the exit begins, so presses outside
// that span are not passed on.
void TutorialComponent_NoButtonFinishButton::OnFrame() {
    if (Started && Input::PointerWentDown()) FinishButton();
}

}  // namespace corvel
