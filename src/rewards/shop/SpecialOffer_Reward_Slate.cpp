/*
 * Plays a slate's entrance by raising the animator's flag and words its amount, with booster time
 * given in hours.
 */
#include "rewards/shop/SpecialOffer_Reward_Slate.h"

#include <fmt/format.h>

#include "core/localization/Localization.h"
#include "engine/animation/Animator.h"

namespace corvel {
namespace {

std::string AsHours(int minutes) {
    // One minute short of a full hour counts as the hour: 59 reads as 1 and 119 as 2, while 90
    // gives 1:30 and 125 gives 2:05.
    if (minutes % 60 == 59) ++minutes;
    const int hours = minutes / 60;
    const std::string rest = minutes % 60 > 0 ? fmt::format(":{:02}", minutes % 60) : "";
    return fmt::format("{}{} {}", hours, rest, Localization::Translate(hours <= 1 ? "<HOUR>" : "<HOURS>"));
}

}  // namespace

void SpecialOffer_Reward_Slate::Fire_Open_Anim(Action callback) {
    // Stored before the flag goes up, so it is in place when the clip ends.
    After_Open_Anim_Callback = std::move(callback);
    myAnimator->SetBool("active", true);
}

void SpecialOffer_Reward_Slate::DismissAnimation() const {
    myAnimator->SetBool("active", false);
}

std::string SpecialOffer_Reward_Slate::AmountText(int amount) const {
    if (myData.Currency_Key == RewardData::BOOSTER_CURR_KEY) return AsHours(amount);
    return (myData.HasPlus ? "+" : "") + std::to_string(amount);
}

}  // namespace corvel
