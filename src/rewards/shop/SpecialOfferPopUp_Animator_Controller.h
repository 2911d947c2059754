#pragma once

#include "engine/animation/Animator.h"
#include "ui/widgets/ShineAnimation.h"

namespace corvel {

/// Brings in the special offer's buy button, with one sweep of light.
class SpecialOfferPopUp_Animator_Controller : public Component {
public:
    /// Driven by the flag "active".
    Ref<Animator> myAnim;
    ShineAnimation ShineAnim;

    /// `callback` runs once, when the animation has ended.
    void Fire_Open_Anim(Action callback) {
        After_Anim_Callback = std::move(callback);
        myAnim->SetBool("active", true);
    }
    void DissmissAnimation() const { myAnim->SetBool("active", false); }

    void ANIMATOR_OPEN_FINISHED() { CallOnce(After_Anim_Callback); }
    void ANIMATOR_PLAY_SHINE_ANIMATION() { Start(ShineAnim.Sweep()); }

private:
    Action After_Anim_Callback;
};

}  // namespace corvel
