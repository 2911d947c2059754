/*
 * Runs the settings popup from entrance to exit. Opening reads the current values into working
 * copies, shows them and, once the entrance ends, sets `Active`, without which the switches, the
 * language slates and closing do nothing. A switch goes through `Flip`, which shows and commits
 * the new state at once, while a tapped slate only changes the marked language. Closing clears
 * `Active` first and commits once more after the exit. A task started with the UI updates the
 * arrows and slates each frame until the panel is disabled.
 */
#include "ui/popups/SettingsPanelController.h"

#include "core/basic_tools/EuUserCheck.h"
#include "core/bootstrap/GameFlowLink.h"
#include "core/localization/Localization.h"
#include "core/sound/SoundSystem.h"
#include "core/util/Trace.h"
#include "engine/widgets/ScrollView.h"
#include "ui/FlowEvents.h"
#include "ui/FlowPort.h"
#include "ui/ServicesPort.h"
#include "ui/input/TButton.h"
#include "ui/widgets/LangSlate.h"
#include "ui/widgets/ScrollRectEnsureVisible.h"
#include "ui/widgets/Template_Animation_UIPanel.h"

namespace corvel {
namespace {

// Volumes are reduced to on or off: 0.7 reads as on, 0.5 too, and 0.3 as off.
constexpr float leastVolumeOn = 0.5F;
// Between the two limits both arrows show. At position 0.2 only the right one does, at 0.5 both,
// at 0.8 only the left one.
constexpr float leftArrowFrom = 0.3F;
constexpr float rightArrowUntil = 0.7F;
/// A slate this faint cannot be tapped.
constexpr float faintWeight = 0.05F;

float VolumeOf(bool on) {
    return on ? 1 : 0;
}

void ShowOneOf(Node& onLook, Node& offLook, bool on) {
    onLook.SetActive(on);
    offLook.SetActive(!on);
}

}  // namespace

void SettingsPanelController::OpenPopUp() {
    Initialize();
    if (!IsAnimated()) return OnEntered();
    AnimPanel->StartEnterAnimation(Bind(this, &SettingsPanelController::OnEntered));
}

void SettingsPanelController::Initialize() {
    if (!FlowPort::IsInstalled()) {
        return Trace::LogWarning("No se encuentra GameFlow desde SettingsPanel: ¿estamos en editor?");
    }
    SoundSystem::Play("PopUp_open");
    // `Active` stays false through the entrance, so taps made meanwhile are ignored.
    Active = Changed = LangChanged = false;
    tempLang = Localization::SelectedLanguage();

    FlowPort& game = FlowPort::Current();
    tempSound = GameFlowLink::Current().MasterSoundVolume() >= leastVolumeOn;
    tempMusic = GameFlowLink::Current().MasterMusicVolume() >= leastVolumeOn;
    // Written back at once, so the game's volume is exactly 0 or 1 even if no switch is touched:
    // 0.7 becomes 1.
    game.SetMasterSoundVolume(VolumeOf(tempSound));
    game.SetMasterMusicVolume(VolumeOf(tempMusic));
    tempNotifications = game.UseNotifications();

    ServicesPort::Current().HideBanner();
    UpdateUI();
}

void SettingsPanelController::OnEntered() {
    Active = true;
    closeBtn->SetInteractable(true);
}

void SettingsPanelController::ClosePopUp() {
    // Lets one close through: a second tap, or one during the entrance, finds `Active` false.
    if (!std::exchange(Active, false)) return;
    SetSwitchesActive(false);
    SoundSystem::Play("PopUp_close");
    closeBtn->SetInteractable(false);
    if (!IsAnimated()) return OnExited();
    AnimPanel->StartExitAnimation(Bind(this, &SettingsPanelController::OnExited));
}

void SettingsPanelController::OnExited() {
    // Comes before the callback below, which therefore runs with the chosen language already
    // applied.
    CommitChanges();
    GEvent_ActivePlayerBlocker{.active = false}.FireEvent();
    Hide();
    if (advanceConfig) Call(advanceConfig->DoOnClose, bool{LangChanged});
}

void SettingsPanelController::OnDisable() {
    SettingsPanelController_Template::OnDisable();
    arrowWatch.Stop();
}

bool SettingsPanelController::IsAnimated() const {
    return AnimPanel && AnimPanel->myAnimator();
}

// Called by each flip and at the end of closing. It writes the working copies whole, so a repeated
// commit sets the same values again.
void SettingsPanelController::CommitChanges() {
    FlowPort& game = FlowPort::Current();
    if (LangChanged) {
        game.AbandonSession();
        GameFlowLink::Current().SetChosenLanguage(tempLang);
        GameFlowLink::Current().SaveProfile();
        // Last, so that the profile already holds the choice when the language switches.
        Localization::ChangeLanguage(tempLang);
    }
    if (Changed) {
        game.SetMasterMusicVolume(VolumeOf(tempMusic));
        game.SetMasterSoundVolume(VolumeOf(tempSound));
        if (const auto sound = SoundSystem::i()) {
            sound->SetMasterSoundVolume(VolumeOf(tempSound));
            sound->SetMasterMusicVolume(VolumeOf(tempMusic));
        }
        game.SetUseNotifications(tempNotifications);
    }
}

void SettingsPanelController::Flip(bool& state, void (SettingsPanelController::*show)(bool)) {
    if (!Active) return;
    state = !state;
    (this->*show)(state);
    // Set before the commit, which would otherwise skip the switches.
    Changed = true;
    CommitChanges();
}

void SettingsPanelController::Button_ChangeLanguage(const LangSlate& slate) {
    if (!Active) return;
    for (const auto& [language, entry] : lang_Dict) {
        // The slate is found by identity, not by its text. A tap on the marked language changes
        // nothing.
        if (entry != &slate || language == tempLang) continue;
        tempLang = language;
        LangChanged = true;
        SelectLanguageUI(language);
    }
}

void SettingsPanelController::UpdateGDPR() {
    ServicesPort::Current().AskForConsent();
}

void SettingsPanelController::ShareButton() {
    ServicesPort::Current().ShareGame();
}

void SettingsPanelController::UpdateUI() {
    for (const auto& button : {SoundObject, MusicButton, NotificationsButton}) button->GetNode().SetActive(true);
    ChangeMusicUI(tempMusic);
    ChangeSoundUI(tempSound);
    ChangeNotificationsUI(tempNotifications);
    SelectLanguageUI(tempLang);
    Privacy_GO->SetActive(EuUserCheck::isEuUser());
    SetSwitchesActive(true);

    if (const Ref<LangSlate> chosen = lang_Dict.ValueOr(tempLang)) {
        // Marking has changed the slates' widths.
        Layout::Flush();
        lang_scrollRect->CenterOnItem(chosen->GetNode());
    }
    arrowWatch = Start(WatchStrip());
}

void SettingsPanelController::SetSwitchesActive(bool active) {
    for (const auto& button : {SoundObject, MusicButton, NotificationsButton}) button->SetActive(active);
}

void SettingsPanelController::ChangeSoundUI(bool on) {
    ShowOneOf(*Sound_Active, *Sound_Inactive, on);
}

void SettingsPanelController::ChangeMusicUI(bool on) {
    ShowOneOf(*Music_Active, *Music_Inactive, on);
}

void SettingsPanelController::ChangeNotificationsUI(bool on) {
    ShowOneOf(*Notifications_Active, *Notifications_Inactive, on);
}

void SettingsPanelController::SelectLanguageUI(LanguageId language) {
    // A language with no slate leaves the marks as they were, rather than clearing them all.
    if (!lang_Dict.ContainsKey(language)) return;
    for (const auto& [other, slate] : lang_Dict) slate->SetTo(other == language);
}

// The loop has no end of its own; `OnDisable` stops it through `arrowWatch`.
Task SettingsPanelController::WatchStrip() {
    const Ref<ScrollView> strip = lang_scrollRect->GetNode().Get<ScrollView>();
    for (;;) {
        co_await NextFrame();
        const float position = strip->NormalizedPosition().x;
        langRightArrow->SetActive(position < rightArrowUntil);
        langLeftArrow->SetActive(position > leftArrowFrom);
        lang_scrollRect->CheckAlpha([this](int /*index*/, Node& entry, float weight) { FoldSlate(entry, weight); });
    }
}

void SettingsPanelController::FoldSlate(Node& entry, float weight) {
    auto* slate = entry.Get<LangSlate>();
    // The strip's spacers have no slate.
    if (!slate) return;
    slate->myCG->alpha = weight;
    slate->myCG->blocksHits = slate->myCG->interactable = weight > faintWeight;
    slate->SetXPivot(entry.WorldPosition().x > lang_scrollRect->GetNode().WorldPosition().x ? 0 : 1);
    // Half size at weight 0, 0.75 at 0.5, full size at 1.
    slate->SetScale(Lerp(0.5F, 1.0F, weight));
    slate->FixMain();
}

}  // namespace corvel
