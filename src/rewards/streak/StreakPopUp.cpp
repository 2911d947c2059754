/*
 * Lays out one slate for each streak step, glides a marker from the previous step to the present
 * one, then reveals a button whose click pays the step and closes. InitializePopUp composes the
 * slates and starts the entrance; PlaceMarker follows a frame later, and OnEntered starts the
 * coroutine that moves the marker and ends by showing the button. `ThingInitial` holds a value
 * only when there is a move to play, and `clickable` is set only from the button's appearance to
 * the first click.
 */
#include "rewards/streak/StreakPopUp.h"

#include <algorithm>

#include "core/localization/Localization.h"
#include "core/sound/SoundSystem.h"
#include "core/time_system/TimeSystem.h"
#include "core/util/Extensions.h"
#include "engine/base/Time.h"
#include "engine/layout/GridLayout.h"
#include "engine/text/Text.h"
#include "play/ViewPool.h"
#include "play/wordgame/StreakStep.h"
#include "rewards/streak/StreakManager.h"
#include "ui/widgets/Template_Animation_UIPanel.h"

namespace corvel {
namespace {

constexpr float narrowestCell = 150;
/// The share of its move after which the marker shows the new step.
constexpr float markerTurnsAt = 0.35F;

}  // namespace

void StreakPopUp::InitializePopUp(const PopUpAdvanceConfig* /*config*/) {
    clickable = false;
    // PlaceMarker sets this only when the step has changed, so a start left from an earlier
    // opening would replay an old move.
    ThingInitial.reset();
    ComposeUI([this] {
        SoundSystem::Play("PopUp_open");
        UIAnimPanel->StartEnterAnimation(Bind(this, &StreakPopUp::OnEntered));
    });
}

void StreakPopUp::OnDisable() {
    // The event is static and SetThing may have subscribed to it, so a hidden popup would still be
    // called on each tick.
    TimeSystem::OnTimerUpdate.Remove(this, &StreakPopUp::TimerUpdate);
}

void StreakPopUp::ComposeUI(const Action& callback) {
    const auto& steps = StreakManager::Streak_Rewards();
    const int last = static_cast<int>(steps.size()) - 1;
    // Hides the slates of an earlier opening first, so that a schedule with fewer steps leaves
    // none of them showing.
    for (const Ref<StreakSlate>& slate : SlatePool) slate->GetNode().SetActive(false);
    ReworkSlateGrid(last + 1);

    SlatesInUse.clear();
    // The grid fills from its right end, so three steps are added as 2, 1, 0 and read 0, 1, 2 from
    // the left. An empty schedule makes `last` -1, and nothing is built.
    for (int step = last; step >= 0; --step) {
        StreakSlate& slate = TakeFromPool(SlatePool, OriginalSlate, *CloneTo);
        slate.GetNode().MoveToFront();
        slate.Initialize(step, last, StreakManager::GetAmountOfRewardOnBeesFrom(steps[static_cast<size_t>(step)]));
        SlatesInUse.emplace_back(slate);
    }
    // Puts the list back in step order, since PlaceMarker and AnimateBees use a step as its index.
    std::ranges::reverse(SlatesInUse);
    AnimateBees(0, false);

    Call(callback);
    After(NextFrame(), [this] { PlaceMarker(); });
}

void StreakPopUp::ReworkSlateGrid(int amountOfSlates) {
    if (SlateGrid_OriginalColumnRestrain >= amountOfSlates) return;
    const auto fitting = static_cast<float>(SlateGrid_OriginalColumnRestrain);
    const auto wanted = static_cast<float>(amountOfSlates);
    // The room is that of the columns that fit, less the gaps that the extra ones add. With cells
    // of 156, gaps of 12 and 5 columns, 6 steps have 780 - 12 = 768, or 128 each, which the
    // minimum raises to 150.
    const float room = SlateGrid_OriginalCellSize.x * fitting + SlateGrid_OriginalSpacing * (fitting - wanted);
    const float width = std::max(narrowestCell, room / wanted);
    SlateGrid->SetCellSize({width, SlateGrid->CellSize().y});
    SlateGrid->SetConstraint(GridConstraint::FixedColumnCount, amountOfSlates);
    // The marker takes the cells' new width, or it would overhang the slate that it stands on.
    MovingThingRT->SetSize({width, MovingThingRT->Size().y});
}

void StreakPopUp::PlaceMarker() {
    // The cells have no places until the grid has been laid out.
    Layout::Flush();
    const auto placeOf = [this](int step) -> std::optional<Vec2> {
        if (step < 0 || step >= std::ssize(SlatesInUse)) return std::nullopt;
        return SlatesInUse[static_cast<size_t>(step)]->GetNode().LocalPosition();
    };
    const int current = StreakManager::CurrentStreak();
    const int previous = StreakManager::LastStreak();
    // A step outside the schedule has no slate: the target then stays as it was, and a previous
    // step of that kind gives no move.
    ThingTarget = placeOf(current).value_or(ThingTarget);
    if (previous != current) ThingInitial = placeOf(previous);

    MovingThingRT->SetScale(1).SetLocalPosition(ThingInitial.value_or(ThingTarget));
    ShowStep(ThingInitial ? previous : current);
    if (ThingInitial) AnimateBees(previous, true);
}

void StreakPopUp::AnimateBees(int currentStreak, bool instant) {
    for (int step = 0; const Ref<StreakSlate>& slate : SlatesInUse) {
        const bool active = step++ == currentStreak;
        // Only the slate being lit may skip its animation; the others still fade. A step outside
        // the list turns them all off.
        slate->ActivateAnimator(active, instant && active);
    }
}

void StreakPopUp::ShowStep(int step) {
    SetThing(step + 1, StreakManager::LastStepIndex());
}

void StreakPopUp::SetThing(int current, int max) {
    // `current` is a number and `max` an index: on the last of 5 steps, 5 - 1 >= 4. A step beyond
    // the schedule also counts as the last.
    const bool onLast = current - 1 >= max;
    const bool boosted = onLast && StreakManager::IsStreakBoostActive();
    ThingText->SetText(std::to_string(current));
    ThingNormalGO->SetActive(!onLast);
    ThingLastGO->SetActive(onLast);
    TipGO->SetActive(!onLast);
    MaxTipGO->SetActive(onLast && !boosted);
    BoosterActiveGO->SetActive(boosted);

    const auto [games, bees] = StreakManager::AmountOfGamesForNextBeeReward();
    const char* tip = games > 1 ? "<STREAK_TIP>" : "<STREAK_TIP_PLURAL>";
    TipText->SetText(Localization::Translate(tip, {std::to_string(games)}));
    TipBeeAmountText->SetText(std::to_string(bees));

    // SetThing runs up to three times in an opening. Removing first keeps one subscription at
    // most, and drops it when the boost is not shown.
    TimeSystem::OnTimerUpdate.Remove(this, &StreakPopUp::TimerUpdate);
    if (!boosted) return;
    TimeSystem::OnTimerUpdate.Add(this, &StreakPopUp::TimerUpdate);
    // Fills in the time at once, as the text would otherwise be out of date until the next tick.
    TimerUpdate(TimeSystem::LastTickTime);
}

void StreakPopUp::TimerUpdate(DateTime /*time*/) {
    TimeTipText->SetText(Extensions::ToString_DaysToSeconds_digitalFormat(StreakManager::StreakBoostReminingTime()));
}

void StreakPopUp::OnEntered() {
    After(Seconds(ThingInitial ? 1 : 0.5F), [this] { Start(Animations([this] { ShowButton(); })); });
}

Task StreakPopUp::Animations(Action callback) {
    if (const std::optional<Vec2> from = ThingInitial) {
        ShowStep(StreakManager::LastStreak());
        bool turned = false;
        // The test comes before the frame's time is added, so the final pass overshoots and is
        // clamped to 1, which ends the move exactly on the target. With a move of 0.3 s and frames
        // of 0.2 s, `t` is 0.67 and then 1.
        for (float elapsed = 0; elapsed <= ThingMoveTime;) {
            co_await NextFrame();
            elapsed += Time::Delta();
            const float t = Clamp01(elapsed / ThingMoveTime);
            MovingThingRT->SetLocalPosition(Lerp(*from, ThingTarget, ThingMoveCurve.Evaluate(t)));
            MovingThingRT->SetScale({ThingMoveCurve_Scale.Evaluate(t), 1});
            // The exchange lets the step change just once; in a move of 0.3 s, that is in the
            // first frame past 0.105 s.
            if (elapsed > markerTurnsAt * ThingMoveTime && !std::exchange(turned, true)) {
                ShowStep(StreakManager::CurrentStreak());
            }
        }
    }
    AnimateBees(StreakManager::CurrentStreak(), false);
    Call(callback);
}

void StreakPopUp::ShowButton() {
    clickable = true;
    ButtonAnimPanel->StartEnterAnimation();
}

void StreakPopUp::PlayClicked() {
    // Clears the flag as it reads it, so a second click during the exit animation cannot pay the
    // step again.
    if (!std::exchange(clickable, false)) return;
    PayStreakStep();
    ClosePopUp();
}

void StreakPopUp::ClosePopUp() {
    SoundSystem::Play("PopUp_close");
    // The exits run one after the other: the button's, then the panel's, then FinishClosing.
    ButtonAnimPanel->StartExitAnimation(
        Bind(this, [this] { UIAnimPanel->StartExitAnimation(Bind(this, &StreakPopUp::FinishClosing)); }));
}

void StreakPopUp::FinishClosing() {
    // Each listener is called for one closing only, and must be added again for the next.
    OnPopUpClosed.RaiseAndClear();
    Hide();
}

}  // namespace corvel
