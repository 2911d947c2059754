#pragma once

#include "ui/tutorial/TutorialComponent.h"

namespace corvel {

/// A part that fades and grows in, may keep moving while it is shown, and fades and shrinks out.
class AnimatedTutorialComponent : public TutorialComponent {
public:
    float AnimationTime = 0.5F;
    /// Before the entrance. The exit never waits.
    float Animation_Delay = 0;
    bool AnimateScale = true;
    bool AnimateAlpha = true;

    void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override;
    void EndComponent(Action afterAnimationCallback) override;
    /// Puts the resting opacity and scale back.
    void TutorialFinishedAfterAnimations() override;

    float AnimTime() const override { return AnimationTime; }
    float AnimationDelay() const override { return animDelay; }

    virtual bool AnimateAlpha_Start() const { return AnimateAlpha; }
    virtual bool AnimateAlpha_End() const { return AnimateAlpha; }
    virtual bool AnimateScale_Start() const { return AnimateScale; }
    virtual bool AnimateScale_End() const { return AnimateScale; }

protected:
    virtual Ref<OpacityGroup> OpacityTarget() const = 0;
    virtual Ref<Node> ScaleTarget() const = 0;

    /// The entrance has ended, and has not been reported yet.
    virtual void OnEntered() {}
    /// What goes on from the end of the entrance to the start of the exit.
    virtual void StartMotion() {}
    virtual void StopMotion() {}

    void OnCreate() override { RecordRest(); }

    /// Takes the present opacity and scale as those to enter to, and to put back afterwards.
    void RecordRest();
    void Enter(Action report);

    float Initial_Alpha = 1;
    Vec2 Initial_Scale{1};

private:
    /// A callback that runs `done` at its second call.
    static Action AfterBoth(Action done);
    void Fade(bool animates, float from, float to, const Action& done);
    void Grow(bool animates, Vec2 from, Vec2 to, const Action& done);

    float animDelay = 0;
    bool restRecorded = false;
    bool ended = false;
};

}  // namespace corvel
