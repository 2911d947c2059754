#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "progression/unlocks/Unlock.h"

namespace corvel {

class Image;
class LocalizationText;
class Text;

/// A drawer that shows what a new rank brings. This one shows the next feature to come.
class PopUpNewLevel_Reward : public Component {
public:
    /// Any of these may be left out.
    Ref<Image> RewardImage;
    Ref<LocalizationText> NextLevel_text;
    /// Says what the feature is, with the text "<ALIAS_UNLOCK_TIP>".
    Ref<LocalizationText> tip;

    virtual void Initialize(const UnlockPtr& reward);
    /// An unknown key is reported, and the picture stays.
    void SetSpriteTo(const std::string& key) const;
};

/// By wallet key.
using UnlockBonusColors = std::map<std::string, Color>;

/// The feature that has just been unlocked. It starts with its locked picture.
class PopUpNewLevel_Reward_Unlock : public PopUpNewLevel_Reward {
public:
    /// The badge of the free items.
    Ref<Node> Bonus;
    Ref<Text> BonusText;
    UnlockBonusColors colorDic;

    void Initialize(const UnlockPtr& reward) override;
    void ANIMATOR_SetImageToUnlocked() const;
    void ANIMATOR_PlayUnlockSound() const;

private:
    UnlockPtr myUnlock;
};

/// The coins that a rank is worth until the roulette takes over. Initializing it pays them.
class PopUpNewLevel_Reward_RouletteLocked : public PopUpNewLevel_Reward {
public:
    Ref<Text> MoneyText;

    /// Pays the coins without the drawer. They fly to the counter from a point of the world, if one is given.
    static void PayRankCoins(std::optional<Vec2> from = std::nullopt);

    void Initialize(const UnlockPtr& reward) override;
};

}  // namespace corvel
