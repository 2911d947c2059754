#pragma once

#include "ui/tutorial/GigglingTutorialComponent.h"

namespace corvel {

/// A button that ends the tutorial.
class TutorialComponent_FinishButton : public GigglingTutorialComponent {
public:
    Ref<OpacityGroup> Button_CG;
    Ref<Node> Button_RT;
    bool ClickOnBackFinishes = true;

    void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override;

    /// For a click on the button. Ignored while any part of the tutorial animates.
    void FinishButton();
    /// For a click beside it.
    void BackPanelClicked();

protected:
    Ref<OpacityGroup> OpacityTarget() const override { return Button_CG; }
    Ref<Node> ScaleTarget() const override { return Button_RT; }

private:
    Ref<Tutorial> myTutorial;
};

/// Ends the tutorial at a press anywhere, once it is fully shown.
class TutorialComponent_NoButtonFinishButton : public TutorialComponent {
public:
    void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override;
    void TutorialStartedAfterAnimations() override { Started = true; }
    void EndComponent(Action afterAnimationCallback) override;

    void FinishButton();

protected:
    void OnFrame() override;

private:
    Ref<Tutorial> myTutorial;
    bool Started = false;
};

}  // namespace corvel
