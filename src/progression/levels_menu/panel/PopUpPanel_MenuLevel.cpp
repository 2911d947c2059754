#include "progression/levels_menu/panel/PopUpPanel_MenuLevel.h"

#include "engine/base/Random.h"
#include "game/game_flow/ports/AdsPort.h"
#include "ui/widgets/Template_Animation_UIPanel.h"

namespace corvel {

void PopUpPanel_MenuLevel::ActivatePopUp(int TileNumber, const std::vector<int>& levels, const LevelStates& states,
                                         UnlockLevelModeEnum mode) {
    PopUpPanel_MenuLevel_Template::ActivatePopUp(TileNumber, levels, states, mode);
    // The shop leaves a banner behind, which would lie over the panel.
    AdsPort::Current().Banner_Hide();
    animPanel->StartEnterAnimation();
    StopAllTasks();
    Start(Shaker());
}

void PopUpPanel_MenuLevel::DeactivatePopUp() {
    StopAllTasks();
    animPanel->StartExitAnimation(Bind(this, [this] { PopUpPanel_MenuLevel_Template::DeactivatePopUp(); }));
}

Task PopUpPanel_MenuLevel::Shaker() {
    co_await Seconds(2);
    while (true) {
        // A press of the button leaves its animator at another speed.
        playAnimator->SetSpeed(2);
        playAnimator->Play("shake");
        co_await Seconds(Random::Float(3, 5));
    }
}

}  // namespace corvel
