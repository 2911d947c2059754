/*
 * Resets the finished flag and sets the animator going; without one, the flag is true at once.
 */
#include "game/game_flow/splash/Canvas_Template.h"

#include "engine/animation/Animator.h"

namespace corvel {

void Canvas_Template::StartSplashAnimation() {
    myAnim = GetNode().Get<Animator>();
    AnimationFinished = !myAnim;
    if (myAnim) myAnim->SetBool("start", true);
}

}  // namespace corvel
