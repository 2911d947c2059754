#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Template.h"
#include "rewards/daily_gift/DailyGift.h"
#include "rewards/daily_gift/DailyReward_Slate.h"

namespace corvel {

class Animator;

/// One day's row in the popup.
class DailyGiftSlate : public Component {
public:
    using ClickListener = std::function<void(int index, const DailyGift& gift, DailyGiftSlate& row)>;

    static constexpr float readyHeight = 630;
    static constexpr float usualHeight = 340;

    std::vector<Ref<Text>> DayTexts;
    /// Its three looks, and where each has its rewards.
    Ref<Node> CurrentGO, UpcomingGO, PastGO;
    Ref<Node> Spawn_Current, Spawn_UpComing, Spawn_Past;
    /// Of the upcoming look, one of these marks is shown.
    Ref<Node> NextMark, LockedMark;
    /// Shows the row while the flag "active" is set.
    Ref<Animator> myAnimator;
    Template<DailyReward_Slate> Original_Reward;

    /// Returns whether the day has been given. Only a day that is ready keeps the listener.
    bool Initialize(int index, int totalOfGifts, bool lastGiftWasOpen, const DailyGift& gift,
                    ClickListener callbackOnClick);
    static DailyGiftStateEnum DecideState(int index, int totalOfGifts, bool lastGiftWasOpened);
    void SpawnRewards(DailyGiftStateEnum state);
    void Clicked();

private:
    void Initialize_ToOpen(ClickListener callbackOnClick) { OnClick = std::move(callbackOnClick); }

    int myIndex = 0;
    DailyGift myGift;
    ClickListener OnClick;
    std::vector<Ref<DailyReward_Slate>> Pool_Reward;
};

DailyGiftSlate& BuildDailyGiftSlate(Node& parent);

}  // namespace corvel
