/*
 * Declares the controller, the parts it drives and the function that builds both. The builder
 * fills in the public references, which have to be set before the popup opens, since opening uses
 * the switches, the strip and the close button without a check. The button handlers change the
 * private working copies, and `CommitChanges` hands these on to the game.
 */
#pragma once

#include "core/localization/LanguageId.h"
#include "engine/json/OrderedMap.h"
#include "ui/popups/SettingsPanelController_Template.h"

namespace corvel {

class LangSlate;
class ScrollRectEnsureVisible;
class TButton;

using SettignsLanguageDictionary_LangSlate = OrderedMap<LanguageId, Ref<LangSlate>>;

/// The settings popup. A switch acts at once. A language is only marked until the next commit, which a switch or the
/// close makes, and which then discards the level in progress.
class SettingsPanelController : public SettingsPanelController_Template {
public:
    Ref<TButton> SoundObject;
    Ref<Node> Sound_Active, Sound_Inactive;
    Ref<TButton> MusicButton;
    Ref<Node> Music_Active, Music_Inactive;
    Ref<TButton> NotificationsButton;
    Ref<Node> Notifications_Active, Notifications_Inactive;
    Ref<Node> Share_GO, Privacy_GO;
    Ref<Node> langLeftArrow, langRightArrow;
    Ref<ScrollRectEnsureVisible> lang_scrollRect;
    // Serves both ways: from a tapped slate to its language, and from the chosen language to the
    // slate to mark and centre.
    SettignsLanguageDictionary_LangSlate lang_Dict;
    Ref<TButton> closeBtn;

    void ClosePopUp() override;
    virtual void CommitChanges();

    void Button_Sound() { Flip(tempSound, &SettingsPanelController::ChangeSoundUI); }
    void Button_Music() { Flip(tempMusic, &SettingsPanelController::ChangeMusicUI); }
    void Button_Notifications() { Flip(tempNotifications, &SettingsPanelController::ChangeNotificationsUI); }
    virtual void Button_ChangeLanguage(const LangSlate& slate);
    virtual void UpdateGDPR();
    virtual void ShareButton();

protected:
    void OnDisable() override;
    void OpenPopUp() override;
    void Initialize() override;

    virtual void ChangeSoundUI(bool on);
    virtual void ChangeMusicUI(bool on);
    virtual void ChangeNotificationsUI(bool on);
    virtual void SelectLanguageUI(LanguageId language);

private:
    bool IsAnimated() const;
    void OnEntered();
    void OnExited();
    void UpdateUI();
    void SetSwitchesActive(bool active);
    // Takes the copy to invert and the method that shows it, so the three switches share one path.
    void Flip(bool& state, void (SettingsPanelController::*show)(bool));
    Task WatchStrip();
    void FoldSlate(Node& entry, float weight);

    /// Since the opening. A commit does not clear them.
    bool Changed = false;
    bool LangChanged = false;

    // Working copies, filled on opening and written out by `CommitChanges`.
    bool tempSound = false;
    bool tempMusic = false;
    bool tempNotifications = false;
    LanguageId tempLang = LanguageId::English;
    TaskHandle arrowWatch;
};

// Builds without opening; `InitializePopUp` does that.
SettingsPanelController& BuildSettingsPopUp(Node& parent);

}  // namespace corvel
