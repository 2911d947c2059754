#pragma once

#include "progression/levels_menu/LevelsMenuManager_Template.h"

namespace corvel {

/// Corvel's map, and where its buttons lead.
class LevelsMenuManager : public LevelsMenuManager_Template {
public:
    void BackToMenu() override;
    static void LoadQuestUIScene();
    static void ShowMarket();
};

}  // namespace corvel
