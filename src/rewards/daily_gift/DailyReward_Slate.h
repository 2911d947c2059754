#pragma once

#include <array>
#include <optional>

#include "engine/base/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "game/currency/RewardData.h"

namespace corvel {

class Graphic;
class Image;
class Text;

/// How a day stands: given, ready now, next but not yet ready, or later.
enum class DailyGiftStateEnum { Opened = 0, ToOpen = 1, LockedIsNext = 2, Locked = 3 };

/// One reward of a day: a picture over its amount.
class DailyReward_Slate : public Component {
public:
    Ref<Image> myRewardImage;
    /// Gets the same picture, and stays hidden.
    Ref<Image> myRewardImage_Shine;
    Ref<Text> myAmountText;
    Ref<Graphic> myAmountBackImage;
    /// For a day that is given, ready and locked.
    std::array<Color, 3> myRewardColors;
    std::array<Color, 3> myAmountBackColors;
    /// For a day that is given and locked. A ready one takes the reward's own colour.
    std::array<Color, 2> myAmountColors;

    /// Without a reward, or without its picture, it hides itself.
    void Initialize(const std::optional<RewardData>& data, DailyGiftStateEnum state);
    void SetRewardImage(const SpritePtr& sprite, DailyGiftStateEnum state);
    void SetAmount(DailyGiftStateEnum state);

private:
    RewardData myData;
};

}  // namespace corvel
