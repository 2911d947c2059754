#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/currency/RewardData.h"
#include "ui/widgets/ShineAnimation.h"

namespace corvel {

class Image;
class OpacityGroup;
class Text;

/// One reward of the chest: a picture over its amount.
class PopUpReward_Slate : public Component {
public:
    /// The same picture, of which one is shown: plain, or with a band of light that keeps passing over it.
    Ref<Image> myRewardImage;
    Ref<Image> myRewardImage_Shine;
    /// The plate that holds the amount.
    Ref<Graphic> amountBackImage;
    Ref<Text> myAmountText;
    ShineAnimation ShineAnim;
    Ref<OpacityGroup> myCG;
    /// Seconds between two sweeps.
    float ShineDelay = 2;
    /// Switched on at the reveal.
    Ref<Node> NormalReward;

    /// Gets ready, unseen. Without a reward, or without its picture, the slot hides itself.
    void Initialize(const std::optional<RewardData>& data);
    /// The reveal.
    void ActivateSlate(bool VideoAd_watched);

protected:
    virtual std::string AmountText(int amount) const;

    RewardData myData;

private:
    Task KeepShining();

    TaskHandle ShineCor;
};

/// Gives the slate its pictures and its amount, on a card of about 250 by 280.
void AddRewardFace(PopUpReward_Slate& slate, Node& card);

}  // namespace corvel
