#pragma once

#include "engine/scene/Component.h"

namespace corvel {

class Quest;

/// Serves the buttons around a level's board that both modes have.
class InGameUIController_Template : public Component {
public:
    /// Unless a popup is open.
    void ShowSettings();
    /// A change of language starts the present tile again in the new language.
    void OnCloseSettingsPanel(bool languageChanged);

    /// Unless a popup is open.
    static void OpenShop();
    void OpenMarket() { OpenShop(); }
    /// The list of levels.
    void OpenLevelsMenu();

    /// Opens the quests and puts their light out.
    virtual void ShowQuestPopUp();
    /// Has the light follow the profile.
    void CheckQuestLight();
    virtual void QuestCompleted_Listener(Quest& /*quest*/) { CheckQuestLight(); }
    virtual void ActivateQuestLight() {}
    virtual void DeactivateQuestLight() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvel
