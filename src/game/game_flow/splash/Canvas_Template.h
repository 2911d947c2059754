#pragma once

#include "core/util/Singleton.h"

namespace corvel {

class Animator;

/// The splash screen, whose animation the start of the game waits for.
class Canvas_Template : public Singleton<Canvas_Template> {
public:
    static inline bool AnimationFinished = false;

    Ref<Animator> myAnim;

    /// Sets the flag "start" of the animator on this node. Without one, the animation counts as finished.
    void StartSplashAnimation();
    /// The animation calls it at its end.
    void FinishAnimation() { AnimationFinished = true; }
};

}  // namespace corvel
