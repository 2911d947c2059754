#pragma once

#include "progression/levels_menu/panel/PopUpPanel_MenuLevel_Template.h"

namespace corvel {

class Animator;
class Template_Animation_UIPanel;

/// The tile panel with its entrance, its exit, and a play button that shakes now and then.
class PopUpPanel_MenuLevel : public PopUpPanel_MenuLevel_Template {
public:
    Ref<Template_Animation_UIPanel> animPanel;
    Ref<Animator> playAnimator;

    void ActivatePopUp(int TileNumber, const std::vector<int>& levels, const LevelStates& states,
                       UnlockLevelModeEnum mode) override;
    void DeactivatePopUp() override;

private:
    Task Shaker();
};

PopUpPanel_MenuLevel& BuildTilePanel(Node& scene);

}  // namespace corvel
