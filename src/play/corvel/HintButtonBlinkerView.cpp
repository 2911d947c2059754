/*
 * Builds two looks behind the hint button, a still one and one with a pulsing halo over rays, and
 * hands both animators to the blinker that switches between them.
 */
#include "play/corvel/BoardViews.h"
#include "play/corvel/HintButtonBlinker.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

constexpr float beatSeconds = 1.2F;

/// A node behind the button, with an animator that can play the button's presses.
Animator& AddLook(Node& panel, std::string name, const TButton& button) {
    Node& node = kit::AddNode(panel, std::move(name));
    node.MoveToBack();
    auto& animator = node.Add<Animator>();
    animator.realTime = true;
    for (const std::string& state : {button.animation_state_name, button.animation_state_name_disabled}) {
        // The button's own clips are copied under their own state names, so that a press finds its
        // state on whichever look is on. A clip the button lacks is left out.
        if (const AnimationClip* clip = button.myAnimator->FindClip(state)) animator.AddState(state) = *clip;
    }
    return animator;
}

}  // namespace

void AddHintBlinker(TButton& button, Node& panel) {
    Animator& calm = AddLook(panel, "Calm", button);
    Animator& blinking = AddLook(panel, "Blinking", button);
    Shape& halo = kit::AddPanel(blinking.GetNode(), kit::gold.face, Shape::round, kit::Inset(0, 0, 6, -6));
    kit::AddPicture(blinking.GetNode(), "art/rays", kit::Fill(-64), kit::white.WithAlpha(0.7F));
    // In each 1.2 seconds the halo grows to 1.7 times its size and fades out, so it is already
    // invisible when the loop sets it back.
    blinking.AddState("blink", beatSeconds)
        .Scale(halo.GetNode(), 1, 1.7F, Ease::OutQuad)
        .Alpha(halo, 1, 0, Ease::InQuad)
        .Loop();
    // Brings the animator back to the loop after a press has played out.
    blinking.StartIn("blink").AddTransition(Animator::anyState, "blink").AtEnd();

    auto& blinker = button.GetNode().Add<HintButtonBlinker>();
    blinker.BlinkingAnim = blinking;
    blinker.NotBlinkingAnim = calm;
    blinker.myTButton = button;
}

}  // namespace corvel
