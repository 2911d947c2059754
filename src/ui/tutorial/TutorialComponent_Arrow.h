#pragma once

#include <optional>

#include "ui/tutorial/AnimatedTutorialComponent.h"

namespace corvel {

/// A pointer that enters at `InitialPos`, a frame after the start, and then moves to `FinalPos` over and over.
class TutorialComponent_Arrow : public AnimatedTutorialComponent {
public:
    Ref<OpacityGroup> Arrow_CG;
    /// Its pivot is the tip.
    Ref<Node> Arrow_RT;
    /// It grows and shrinks about its middle.
    bool CenterPivotWhileEnterAnimation = true;

    bool _UsePointing = true;
    /// Off, it starts pointing while it is still entering.
    bool AnimateAfterEnterAnimation = true;
    /// The seconds of the move out.
    float PointingTime = 1;
    /// Moves back, in this time and at this opacity, instead of jumping back.
    bool PingPong = false;
    float PingPong_BackTime = 0.25F;
    float PingPong_BackAlpha = 0.5F;
    /// With either end not set, the arrow does not move.
    TutorialPosition_Animation InitialPos;
    TutorialPosition_Animation FinalPos;

    void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override;
    void EndComponent(Action afterAnimationCallback) override;
    void TutorialFinishedAfterAnimations() override;

    virtual bool UsePointing() const { return _UsePointing; }
    /// Does nothing while it is pointing.
    void StartPointing();
    void StopPointing();

protected:
    /// Where the arrow is in its way out and back.
    struct Stroke {
        float progress = 0;
        bool outward = true;
    };

    /// What `StartPointing` runs.
    virtual Task Point();
    /// Moves the arrow on by one frame, between two world positions. True when it has just reached `to` without
    /// `PingPong`, and the next call starts from `from` again.
    bool Advance(Stroke& stroke, Vec2 from, Vec2 to);

    Ref<OpacityGroup> OpacityTarget() const override { return Arrow_CG; }
    Ref<Node> ScaleTarget() const override { return Arrow_RT; }
    void OnEntered() override { RestorePivot(); }
    void StartMotion() override;
    void StopMotion() override { StopPointing(); }

private:
    void PlaceAndEnter(Action report);
    void CenterPivot();
    void RestorePivot();

    TaskHandle pointing;
    float oldAlpha = 1;
    /// Set while the pivot is centred.
    std::optional<Vec2> oldPivot;
};

}  // namespace corvel
