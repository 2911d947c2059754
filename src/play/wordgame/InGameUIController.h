#pragma once

#include "core/util/Singleton.h"
#include "engine/base/Color.h"
#include "game/game_flow/level/InGameUIController_Template.h"

namespace corvel {

class Animator;
class UIButtonNotification;
struct GEvent_Data_OnHiddenAdded;

/// Serves the buttons around the board of the word mode.
class InGameUIController : public HasInstance<InGameUIController, InGameUIController_Template> {
public:
    /// Each may be left out.
    Ref<Animator> chestPanel;
    Ref<UIButtonNotification> questNotifiation;
    Ref<UIButtonNotification> hiddenNotification;

    /// A button's colours with its light off and on.
    Color defaultColor;
    Color notificationColor;
    Color outlineDefaultColor;
    Color outlineNotificationColor;
    Color iconDefaultColor;
    Color iconNotificationColor;

    void ActivateQuestLight() override { SetLight(questNotifiation, true); }
    void DeactivateQuestLight() override { SetLight(questNotifiation, false); }
    void ActivateHiddenLight() const { SetLight(hiddenNotification, true); }
    void DeactivateHiddenLight() const { SetLight(hiddenNotification, false); }
    void CheckHiddenRedLight(GEvent_Data_OnHiddenAdded& data);

    /// Unless a popup or a tutorial is active.
    void OpenHidden();
    void ShowChestNotification() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetLight(const Ref<UIButtonNotification>& button, bool on) const;
};

}  // namespace corvel
