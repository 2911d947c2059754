#pragma once

#include "engine/scene/Component.h"

namespace corvel {

class BackgroundCanvas;
struct GEvent_ChestPopUp_Closed;

/// The cheats of a level of the word mode. Those that fade the level do nothing without one.
class CheatManager : public Component {
public:
    /// The panel of buttons.
    Ref<Node> bg;
    Ref<BackgroundCanvas> bgCanvas;
    /// The way to the panel, which is hidden whenever this is enabled.
    Ref<Node> cheatCanvasGO;

    void ActiveCheat(bool active);

    void SetNextBG();
    /// Halves the shop's prices for a minute.
    void FakeCheats();
    /// Opens the roulette as a tapped notification would.
    void ShowNotifications();
    /// Opens the chest without setting it up.
    void ShowExampleChest();
    void ChestClosedListener(GEvent_ChestPopUp_Closed& payload);
    void SetStreakBooster();
    void OpenDailyGiftPopUp();

    void ChangeLevel(bool /*avoidSpecialOffer*/) {}
    void _Debug_Cheat_DailyGift() {}
    void Reset_DailyGift() {}

protected:
    void OnEnable() override;

private:
    void ShowDailyGift();
    void DailyGiftClosed();
};

CheatManager& BuildCheatPanel(Node& scene);

}  // namespace corvel
