/*
 * Opens and closes an enlarged picture by setting one animator flag, and holds the caller's
 * callback until the matching clip reports its end.
 */
#pragma once

#include "engine/animation/Animator.h"

namespace corvel {

class Image;

/// One enlarged picture.
class TwoImagesSingleImage : public Component {
public:
    static constexpr const char* openFlag = "active";

    Ref<Image> myImage;
    Ref<Animator> myAnimator;

    // The callback is stored before the flag changes, so it is in place however soon the clip
    // ends.
    void OpenAnimation(Action callback) {
        OpenAction = std::move(callback);
        myAnimator->SetBool(openFlag, true);
    }

    void CloseAnimation(Action callback) {
        CloseAction = std::move(callback);
        myAnimator->SetBool(openFlag, false);
    }

    // The animator's clips call these at their ends.
    void _animator_OpenAnimationFinished() { CallOnce(OpenAction); }
    void _animator_CloseAnimationFinished() { CallOnce(CloseAction); }

private:
    // Kept apart so that a close requested during the opening does not overwrite the callback
    // still waiting for it.
    Action OpenAction;
    Action CloseAction;
};

}  // namespace corvel
