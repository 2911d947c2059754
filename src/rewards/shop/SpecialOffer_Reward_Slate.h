#pragma once

#include "rewards/chest/PopUpReward_Slate.h"

namespace corvel {

class Animator;

/// One reward of the special offer. It stays unseen until it is its turn to pop up.
class SpecialOffer_Reward_Slate : public PopUpReward_Slate {
public:
    /// Driven by the flag "active".
    Ref<Animator> myAnimator;

    /// `callback` runs once, when the animation has ended. That of a hidden slate never does.
    void Fire_Open_Anim(Action callback);
    void DismissAnimation() const;
    void ANIMATOR_OPEN_ANIM_FINISHED() { CallOnce(After_Open_Anim_Callback); }

protected:
    std::string AmountText(int amount) const override;

private:
    Action After_Open_Anim_Callback;
};

}  // namespace corvel
