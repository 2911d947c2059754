/*
 * Fills one row of the daily gift popup, and can be run again on the same row. Initialize picks
 * the state, shows the matching look, sets the height and puts the rewards into that look. A tap
 * then reaches Clicked, which passes the day on to the stored listener.
 */
#include "rewards/daily_gift/DailyGiftSlate.h"

#include "core/sound/SoundSystem.h"
#include "engine/text/Text.h"
#include "play/ViewPool.h"
#include "rewards/daily_gift/DailyGiftManager.h"

namespace corvel {

using enum DailyGiftStateEnum;

bool DailyGiftSlate::Initialize(int index, int totalOfGifts, bool lastGiftWasOpen, const DailyGift& gift,
                                ClickListener callbackOnClick) {
    myIndex = index;
    myGift = gift;
    const DailyGiftStateEnum state = DecideState(index, totalOfGifts, lastGiftWasOpen);
    // A reused row may still hold the listener of an earlier day, so it is dropped before the
    // state decides about a new one.
    OnClick = nullptr;
    if (state == ToOpen) Initialize_ToOpen(std::move(callbackOnClick));

    CurrentGO->SetActive(state == ToOpen);
    UpcomingGO->SetActive(state == LockedIsNext || state == Locked);
    PastGO->SetActive(state == Opened);
    NextMark->SetActive(state == LockedIsNext);
    LockedMark->SetActive(state == Locked);
    GetNode().SetSize({GetNode().Size().x, state == ToOpen ? readyHeight : usualHeight});

    SpawnRewards(state);
    for (const Ref<Text>& day : DayTexts) day->SetText(std::to_string(index + 1));
    return state == Opened;
}

// With the next index at 2, index 1 is Opened, 3 is Locked, and 2 is ToOpen or LockedIsNext
// depending on whether the gift is ready. Without a manager nothing counts as ready.
DailyGiftStateEnum DailyGiftSlate::DecideState(int index, int totalOfGifts, bool lastGiftWasOpened) {
    const auto manager = DailyGiftManager::i();
    const bool ready = manager && manager->isGiftReady();
    const int next = DailyGiftManager::NextGiftIndex();
    if (index > next) return Locked;
    if (index == next) return ready ? ToOpen : LockedIsNext;

    // A schedule that has run out gives its last day again.
    const bool repeats = index == totalOfGifts - 1 && (lastGiftWasOpened || index == 0);
    // The test for index 0 lets a schedule of one day repeat even without the flag.
    return repeats && ready ? ToOpen : Opened;
}

void DailyGiftSlate::SpawnRewards(DailyGiftStateEnum state) {
    for (const Ref<DailyReward_Slate>& icon : Pool_Reward) icon->GetNode().SetActive(false);
    Node& parent = state == ToOpen ? *Spawn_Current : state == Opened ? *Spawn_Past : *Spawn_UpComing;
    for (const RewardData& reward : myGift.Rewards) {
        DailyReward_Slate& icon = TakeFromPool(Pool_Reward, Original_Reward, parent);
        icon.GetNode().SetParent(parent, Keep::Local);
        // Pooled icons may stand in an older order, so moving each to the front in turn restores
        // the order of Rewards.
        icon.GetNode().MoveToFront();
        icon.Initialize(reward, state);
    }
}

void DailyGiftSlate::Clicked() {
    if (!OnClick) return;
    SoundSystem::Play("click");
    OnClick(myIndex, myGift, *this);
}

}  // namespace corvel
