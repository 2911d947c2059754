/*
 * Runs the daily gift pop-up from opening to closing. Opening fills pooled rows from the manager's
 * schedule, and a frame later brings them in one by one, arms the automatic pick and scrolls to
 * the next gift. A tap or that pick pays through the manager, and the closing of the chest then
 * closes the pop-up. The clickable flag gates taps and ClosePopUp alike.
 */
#include "rewards/daily_gift/DailyGiftPanelUI.h"

#include "core/remote_config/RemoteConfigManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/OpacityGroup.h"
#include "engine/layout/LinearLayout.h"
#include "engine/widgets/ScrollView.h"
#include "play/ViewPool.h"
#include "play/hints/UIHint.h"
#include "rewards/daily_gift/DailyGiftManager.h"

namespace corvel {
namespace {

constexpr float secondsBetweenRows = 0.1F;
constexpr float particleFadeSeconds = 0.25F;

// Twice the offset and the span make the window's height. A row's top edge comes to rest `rowLift` above the offset.
constexpr float scrollOffset = 700;
constexpr float middleSpan = 500;
constexpr float rowLift = 441;

}  // namespace

void DailyGiftPanelUI::InitializePopUp(const PopUpAdvanceConfig* /*config*/) {
    // Tasks left from an earlier showing, such as the one that ends its closing, would otherwise
    // hide the pop-up anew.
    StopAllTasks();
    OnClosePopUp.Clear();
    clickable = false;
    myCG->alpha = 1;
    SetParticleAlpha(0);
    sheetAnimator->Play("enter");
    Initialize([this] {
        StartOpenAnimation();
        StartAutoPick();
        if (centerOn) CalculateCenterItem(centerOn->GetNode(), *CloneTo, scrollOffset);
    });
}

void DailyGiftPanelUI::OnDisable() {
    // Covers a pop-up that is switched off while it still waits for the chest.
    GEvent_ChestPopUp_Closed::UnregisterListener(this, &DailyGiftPanelUI::OnChestClosed);
}

void DailyGiftPanelUI::Initialize(Action callback) {
    for (const Ref<DailyGiftSlate>& slate : SlatePool) slate->GetNode().SetActive(false);
    centerOn = nullptr;
    const auto manager = DailyGiftManager::i();
    const std::vector<DailyGift> days = manager ? manager->DailyGiftScheduleList() : std::vector<DailyGift>();

    bool opened = false;
    for (int index = 0; const DailyGift& day : days) {
        DailyGiftSlate& slate = TakeFromPool(SlatePool, OriginalSlate, *CloneTo);
        slate.GetNode().MoveToBack();
        // An index past the last day matches no row, so centerOn stays null and the caller does
        // not scroll.
        if (index == DailyGiftManager::NextGiftIndex()) centerOn = slate;
        // What one row returns is handed to the next, so the rows must be filled in the order of
        // the days.
        opened = slate.Initialize(index++, static_cast<int>(days.size()), opened, day,
                                  Bind(this, &DailyGiftPanelUI::SlateClickedListener));
    }
    After(NextFrame(), std::move(callback));
}

void DailyGiftPanelUI::StartOpenAnimation() {
    float delay = 0;
    for (const Ref<DailyGiftSlate>& slate : SlatePool) {
        // Rows left over from a longer schedule are off and take up no delay, so the third visible
        // row starts after 0.2 seconds.
        if (!slate->GetNode().IsActive()) continue;
        After(Seconds(delay), [slate] { slate->myAnimator->SetBool("active", true); });
        delay += secondsBetweenRows;
    }
    After(Seconds(OPEN_ANIM_TIME), [this] { clickable = true; });
}

void DailyGiftPanelUI::CalculateCenterItem(const Node& item, const Node& content, float offset) {
    // The rows were only just filled, so the layout must be settled before sizes and positions are
    // read.
    Layout::Flush();
    const float height = content.Size().y;
    const float aboveBottom = item.LocalPosition().y + content.Pivot().y * height;
    // The range is the content's height less the window's 1900. For a height of 2900 it is 1000,
    // and a row 1641 above the bottom gives (1641 - 700 - 441) / 1000 = 0.5. Content no taller
    // than the window gives 0.
    const float range = height - 2 * offset - middleSpan;
    scrollRect->SetVerticalNormalizedPosition(range > 0 ? Clamp01((aboveBottom - offset - rowLift) / range) : 0);
}

void DailyGiftPanelUI::SlateClickedListener(int /*index*/, const DailyGift& /*gift*/, DailyGiftSlate& /*row*/) {
    if (!clickable) return;
    StopAutoPick();
    GiveGiftToPlayer();
}

void DailyGiftPanelUI::GiveGiftToPlayer() {
    const auto manager = DailyGiftManager::i();
    if (!manager || !manager->isGiftReady()) return ClosePopUp();
    // The back key must not close it under the chest, where a level would start unseen.
    clickable = false;
    // Registered before paying, so that the chest's closing cannot be missed.
    GEvent_ChestPopUp_Closed::RegisterListener(this, &DailyGiftPanelUI::OnChestClosed);
    manager->GivePlayerDailyGift(true);
}

void DailyGiftPanelUI::OnChestClosed(GEvent_ChestPopUp_Closed& /*event*/) {
    GEvent_ChestPopUp_Closed::UnregisterListener(this, &DailyGiftPanelUI::OnChestClosed);
    // ClosePopUp returns at once while this is off, so it must come back on first.
    clickable = true;
    ClosePopUp();
}

void DailyGiftPanelUI::StartAutoPick() {
    const auto settings = RemoteConfigManager::DailyGift();
    // A time of 0 or less means no automatic pick, and one that is already waiting is not armed
    // twice.
    if (!settings || settings->autoPickTime <= 0 || autoPick) return;
    autoPick = After(Seconds(static_cast<float>(settings->autoPickTime)), [this] { GiveGiftToPlayer(); });
}

void DailyGiftPanelUI::StopAutoPick() {
    autoPick.Stop();
}

void DailyGiftPanelUI::SetParticleAlpha(float alpha) {
    myParticleSystemRenderer->SetAlpha(alpha);
}

void DailyGiftPanelUI::ClosePopUp() {
    // Clears the flag as it tests it, so a second call during the closing does nothing.
    if (!std::exchange(clickable, false)) return;
    // The automatic pick, and the rows that have yet to come in.
    StopAllTasks();
    UIHint::ForceUpdateAllInstance();
    for (const Ref<DailyGiftSlate>& slate : SlatePool) slate->myAnimator->SetBool("active", false);
    sheetAnimator->Play("exit");
    // The fade and the final step start after StopAllTasks, which would otherwise end them too.
    Start(FadeParticles());
    After(Seconds(CLOSE_ANIM_TIME), [this] { FinishClosing(); });
}

Task DailyGiftPanelUI::FadeParticles() {
    float elapsed = 0;
    while (elapsed < particleFadeSeconds) {
        SetParticleAlpha(1 - elapsed / particleFadeSeconds);
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    // The loop stops short of zero: with frames of 0.1 seconds it sets 1, 0.6 and 0.2, and this
    // line sets the rest.
    SetParticleAlpha(0);
}

void DailyGiftPanelUI::FinishClosing() {
    OnClosePopUp.RaiseAndClear();
    Hide();
}

}  // namespace corvel
