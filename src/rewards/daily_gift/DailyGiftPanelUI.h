#pragma once

#include <vector>

#include "game/game_flow/ports/ChestPort.h"
#include "game/game_flow/ports/DailyGiftPort.h"
#include "rewards/daily_gift/DailyGiftSlate.h"
#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

class OpacityGroup;
class ScrollView;

/// The schedule as a ladder of days, with the first at the bottom. A tap on today's row claims it, and the popup closes
/// after the chest.
class DailyGiftPanelUI : public AdvancedPopUp {
public:
    static constexpr float OPEN_ANIM_TIME = 0.2F;
    static constexpr float CLOSE_ANIM_TIME = 0.5F;
    /// The height of the list's window, in the units of its rows, for which the scrolling is worked out.
    static constexpr float windowHeight = 1900;

    /// Raised once it has closed. Emptied then and at each opening, so listen after opening it.
    static inline Signal<>& OnClosePopUp = DailyGiftPort::OnClosePopUp;

    Ref<OpacityGroup> myCG;
    /// Has the states "enter" and "exit".
    Ref<Animator> sheetAnimator;
    Ref<ScrollView> scrollRect;
    Ref<Graphic> myParticleSystemRenderer;
    Template<DailyGiftSlate> OriginalSlate;
    Ref<Node> CloneTo;

    void InitializePopUp(const PopUpAdvanceConfig* config) override;
    void ClosePopUp() override;
    /// Builds the rows anew. `callback` runs a frame later.
    void Initialize(Action callback);

    void SlateClickedListener(int index, const DailyGift& gift, DailyGiftSlate& row);
    /// Closes the popup if no gift is ready.
    void GiveGiftToPlayer();
    void StartAutoPick();
    void StopAutoPick();
    void SetParticleAlpha(float alpha);
    void CalculateCenterItem(const Node& item, const Node& content, float offset);

protected:
    void OnEnable() override { clickable = false; }
    void OnDisable() override;

private:
    void StartOpenAnimation();
    Task FadeParticles();
    void OnChestClosed(GEvent_ChestPopUp_Closed& event);
    void FinishClosing();

    bool clickable = false;
    std::vector<Ref<DailyGiftSlate>> SlatePool;
    /// The row of the next day, unless the schedule has run out.
    Ref<DailyGiftSlate> centerOn;
    TaskHandle autoPick;
};

DailyGiftPanelUI& BuildDailyGiftPopUp(Node& parent);

}  // namespace corvel
