/*
 * Gives a slate the look of a first, middle or last step, and passes the popup's choice of lit
 * step on to the badge's animator.
 */
#include "rewards/streak/StreakSlate.h"

#include "engine/animation/Animator.h"
#include "engine/text/Text.h"

namespace corvel {

void StreakSlate::Initialize(int index, int max, int beeAmount) {
    myNumber = index + 1;
    maxNumber = max + 1;
    UpdateUI(myNumber, maxNumber, beeAmount);
}

void StreakSlate::UpdateUI(int number, int max, int beeAmount) {
    const bool first = number < 2;
    // The first look wins: in a schedule of one step, number 1 is also the last but shows its
    // number.
    const bool last = !first && number == max;
    FirstText->GetNode().SetActive(first);
    FirstBG->SetActive(first);
    LastText->SetActive(last);
    LastBG->SetActive(last);
    NormalText->GetNode().SetActive(!first && !last);
    NormalBG->SetActive(!first && !last);

    FirstText->SetText(std::to_string(number));
    NormalText->SetText(std::to_string(number));
    amountOfBeesText->SetText(std::to_string(beeAmount));
    BeeAnimator->GetNode().SetActive(beeAmount > 0);
}

void StreakSlate::ActivateAnimator(bool active, bool instant) {
    // A step without bees has its badge switched off, so there is nothing to animate.
    if (!BeeAnimator->GetNode().IsActiveInHierarchy()) return;
    // Set first, so that a change of "active" finds the "instant" that belongs to it.
    BeeAnimator->SetBool("instant", instant);
    BeeAnimator->SetBool("active", active);
}

}  // namespace corvel
