#pragma once

#include <string>

#include "engine/animation/Animator.h"

namespace corvel {

/// Shows or hides the two buttons of a reward panel one after the other. The video's comes first and goes last.
class DeactivateRouletteButtonsWithAnim : public Component {
public:
    std::string animationBool = "Active";
    /// Seconds until the second button moves. The first moves in half that time.
    float wait = 0.5F;
    Ref<Animator> NormalAnimator;
    Ref<Animator> RewardedAnimator;

    void SetActive(bool active) {
        After(Seconds(active ? wait : wait / 2), [this, active] { NormalAnimator->SetBool(animationBool, active); });
        After(Seconds(active ? wait / 2 : wait), [this, active] { RewardedAnimator->SetBool(animationBool, active); });
    }
};

}  // namespace corvel
