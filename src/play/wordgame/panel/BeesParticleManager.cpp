/*
 * Runs the bee hints from request to redrawn letters. Free bees are placed at anchors and wander
 * until a request for rows takes them; further rows take bees from the pool. Each such bee flies
 * off the right edge, where its callback starts a second bee that crosses the row, drops a coin
 * for each cell after the first and lands on the first cell itself. Coins and landing bees do not
 * change the cells but fire the update event for them. A bee's myState tells the waiting ones from
 * those already sent.
 */
#include "play/wordgame/panel/BeesParticleManager.h"

#include <algorithm>

#include "core/sound/SoundSystem.h"
#include "engine/base/Random.h"
#include "engine/draw/Screen.h"
#include "play/PlayEvents.h"
#include "play/ViewPool.h"
#include "play/wordgame/WordGameEvents.h"
#include "play/wordgame/panel/UIWordsPanelController.h"

namespace corvel {
namespace {

// The height of the screen in world units, from which its width is derived.
constexpr float worldHeight = 10;

bool IsWaiting(const Ref<MoneyParticle>& bee) {
    return bee->myState == BeeParticlePoolState::FreeAnim;
}

float RightEdgeOfScreen() {
    const Vec2 size = Screen::Size();
    // Half the width, which takes the middle of the screen as x 0: 1080 by 1920 gives 1080 * 10 /
    // 1920 / 2, about 2.8.
    return size.y > 0 ? size.x * worldHeight / size.y / 2 : 0;
}

void Redraw(const UILetter& cell, const char* sound) {
    GEvent_Game_UpdateLetter event{.ID = cell.MyData.LetterID()};
    event.Description = "GE: Update Letter (from bees)";
    event.FireEvent();
    SoundSystem::Play(sound);
}

void AnnounceBee(bool wasFree) {
    GEvent_UI_BeeFired event{.WasFree = wasFree};
    event.Description = "GE: A Bee Particle has been fired";
    event.FireEvent();
}

}  // namespace

void BeesParticleManager::OnEnable() {
    GEVent_UIWordsPanelController_BeesTaken::RegisterListener(this, &BeesParticleManager::FakeBees_Listener);
    GEvent_Controller_FreeBees_Given::RegisterListener(this, &BeesParticleManager::FreeBees_Listener);
}

void BeesParticleManager::OnDisable() {
    GEVent_UIWordsPanelController_BeesTaken::UnregisterListener(this, &BeesParticleManager::FakeBees_Listener);
    GEvent_Controller_FreeBees_Given::UnregisterListener(this, &BeesParticleManager::FreeBees_Listener);
}

int BeesParticleManager::GetAmountOfFreeBeesActive() const {
    return static_cast<int>(std::ranges::count_if(FakeBeePool, IsWaiting));
}

const BeesParticleManager::Anchors& BeesParticleManager::AnchorsFor(int amount) const {
    switch (amount) {
        case 1: return PosQ1;
        case 2: return PosQ2;
        case 3: return PosQ3;
        case 4: return PosQ4;
        // Five or more land here. Zero or less does too, but then the caller's loop places no bee.
        default: return PosQPlus;
    }
}

void BeesParticleManager::FreeBees_Listener(GEvent_Controller_FreeBees_Given& info) {
    const Anchors& anchors = AnchorsFor(info.amountOfFreeBees);
    // Settings are in tenths: a distance of 3 lets a bee wander 0.3 to either side of its anchor
    // on both axes.
    const Vec2 reach(WanderDistance / 10);
    // Stops at the shorter of the two, so bees beyond the number of anchors are not shown. The
    // mixed-sign compare keeps a negative amount from turning into a huge one.
    for (size_t index = 0; index < anchors.size() && std::cmp_less(index, info.amountOfFreeBees); ++index) {
        const Vec2 anchor = anchors[index]->WorldPosition();
        MoneyParticle& bee = TakeFromPool(FakeBeePool, OriginalFakeBee, *FakeBeeRTSpawnIn);
        bee.myState = BeeParticlePoolState::FreeAnim;
        // Its last flight has left it transparent.
        bee.SetImageAlpha(1);
        bee.GetNode().SetScale(1).SetWorldPosition(anchor);
        bee.AnimateWander(anchor + reach, anchor - reach,
                          Random::Float(WanderSpeed.minValue / 10, WanderSpeed.maxValue / 10), WanderMovementCurve);
    }
}

void BeesParticleManager::FakeBees_Listener(GEVent_UIWordsPanelController_BeesTaken& info) {
    if (!info.UIWordsWithBees.empty()) Start(SendFakeBees(info.UIWordsWithBees));
}

// The list is taken by value, because the coroutine sleeps past the end of the event that brought
// it.
Task BeesParticleManager::SendFakeBees(std::vector<Ref<UIWord>> rows) {
    co_await Seconds(Delay);
    // Divided by the gaps, not the rows: 3 rows over 1 second leave at 0, 0.5 and 1. A single row
    // has no gap and would divide by zero.
    const float spacing = rows.size() > 1 ? Bees_Group_DeltaTime / static_cast<float>(rows.size() - 1) : 0;
    for (size_t index = 0; index < rows.size(); ++index) {
        // SendFakeBee reads the first letter, so a row without letters must not reach it.
        if (!rows[index]->myLetters.empty()) SendFakeBee(*rows[index], spacing * static_cast<float>(index));
    }
}

MoneyParticle& BeesParticleManager::TakeFakeBeeForWord() {
    // Bees that wait on the screen are used up before any is taken from the pool.
    const auto waiting = std::ranges::find_if(FakeBeePool, IsWaiting);
    return waiting != FakeBeePool.end() ? **waiting : TakeFromPool(FakeBeePool, OriginalFakeBee, *FakeBeeRTSpawnIn);
}

void BeesParticleManager::SendFakeBee(UIWord& row, float wait) {
    MoneyParticle& bee = TakeFakeBeeForWord();
    bee.StopWander();
    // Read before the state is overwritten below; it decides the start, the height, the curve and
    // the announcement. The new state also keeps the next search from finding this bee again.
    const bool wasFree = IsWaiting(bee);
    bee.myState = BeeParticlePoolState::Anim;
    SoundSystem::Play("bee_fly");
    // Held back by the same wait as the flight, so listeners hear of the bee when it leaves rather
    // than when it is chosen.
    After(Seconds(wait), [wasFree] { AnnounceBee(wasFree); });

    const float height = row.myLetters.front()->GetNode().WorldPosition().y + p1_YOffset +
                         (wasFree ? Fake_Target_MinusYOffset_FreeBee : Fake_Target_MinusYOffset);
    const Vec2 besideScreen{RightEdgeOfScreen() + fake_TargetPos_xOffset, height};
    bee.maxScale = UIWordsPanelController::CurrentScale;
    // A free bee starts from where it has wandered to, any other from FakeMoveFrom. The callback
    // hands on the same point beside the screen, so the crossing bee appears where this one went
    // out.
    bee.Animate({
        .startPosition = (wasFree ? bee.GetNode() : *FakeMoveFrom).WorldPosition(),
        .targetPosition = besideScreen,
        .forceWait = wait,
        .moveTime = FakeBees_MoveTime,
        .curve_x = Fake_xCurve,
        .curve_y = wasFree ? Fake_yCurve_FreeBee : Fake_yCurve,
        .advanceAlmostFinishedCallback = 0,
        .callback = Bind(this, [this, word = Ref<UIWord>(row), besideScreen] { Bees_Callback(*word, besideScreen); }),
        .InstantInit = wasFree,
    });
}

void BeesParticleManager::Bees_Callback(UIWord& row, Vec2 start) {
    const auto& cells = row.myLetters;
    // The crossing ends above the second cell, so a shorter row has no path.
    if (cells.size() < 2) return;
    std::vector<ParticleWatchPoint> watchList;
    // The first cell is left out because the bee lands on it and Bee_Finished redraws it. A row of
    // five gives four watch points and so four coins.
    for (size_t index = 1; index < cells.size(); ++index) {
        watchList.push_back({cells[index]->GetNode().WorldPosition().x, cells[index]});
    }
    TakeFromPool(BeePool, OriginalBee, *BeeRTSpawnIn)
        .Animate({
            .word = row,
            .Scale = UIWordsPanelController::CurrentScale,
            .from = start,
            .p1_To = cells[1]->GetNode().WorldPosition() + Vec2(0, p1_YOffset),
            .p2_To = cells[0]->GetNode().WorldPosition(),
            .p1_time = p1_MoveTime,
            .p2_time = p2_MoveTime,
            .p1_YOffset = p1_Giggle_Offset,
            .p1_CurveX = p1_CurveX,
            .p1_CurveY = p1_CurveY,
            .p1_YOffsetCurve = p1_Giggle_Offset_Curve,
            .p2_X = p2_CurveX,
            .p2_Y = p2_CurveY,
            .watchList = std::move(watchList),
            .p1_WatchPositionCallback = Bind(this, &BeesParticleManager::Bee_WatchPointListener),
            .p2_callback = Bind(this, &BeesParticleManager::Bee_Finished),
        });
}

void BeesParticleManager::Bee_WatchPointListener(UILetter& cell, Vec2 position) {
    MoneyParticle& coin = TakeFromPool(BeeCoinPool, OriginalBeeCoin, *BeeCoinRTSpawnIn);
    coin.AutoRotate = false;
    // Set on every use, since a pooled coin may have last flown at another scale.
    coin.maxScale = UIWordsPanelController::CurrentScale;
    coin.Animate({
        .startPosition = position,
        .targetPosition = cell.GetNode().WorldPosition(),
        .moveTime = p3_MoveTime,
        .curve_x = p3_CurveX,
        .curve_y = p3_CurveY,
        .almostFinishCallback = Bind(&cell, [&cell] { Redraw(cell, "bee_coin"); }),
        .advanceAlmostFinishedCallback = 0.9F,
    });
}

// The bee has reached the first cell, which gets its redraw here instead of from a coin.
void BeesParticleManager::Bee_Finished(UIWord& row) {
    Redraw(*row.myLetters.front(), "bee_hint");
}

}  // namespace corvel
