/*
 * Runs one message box from showing to hiding. `Show` copies the preset, fills the widgets, may
 * stop the game's time and locks the buttons while the opening clip plays. A button goes through
 * `Answer`, which passes the response to the callback and then calls `Close`; the back button
 * calls `Close` directly. `Close` plays the exit and hides the box, which is then free for another
 * preset.
 */
#include "ui/popups/PopUpObject.h"

#include "core/localization/Localization.h"
#include "core/sound/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "platform/Log.h"
#include "ui/FlowPort.h"

namespace corvel {

void PopUpObject::Show(const PopUpPreset& preset) {
    // Refused before anything is changed, so the time is not stopped and no view is taken up.
    if (!preset.ResponseCallback) return Log::Warning("PopUp ignorado al no tener respuesta");
    myConfig = preset;
    GetNode().MoveToFront();
    MainPanel->SetActive(true);
    if (!preset.DisableBackButton) FlowPort::OnAndroidBackButtonPress.AddUnique(this, &PopUpObject::OnAndroidBackPress);

    if (preset.Type == PopUpType::OkPanel || preset.Type == PopUpType::YesNoPanel) {
        OkPanel->SetActive(preset.Type == PopUpType::OkPanel);
        YesNoPanel->SetActive(preset.Type == PopUpType::YesNoPanel);
    }
    // Comes after the panels are switched, because `FillTexts` fills the answers of the active
    // panel.
    FillTexts();
    BackgroundPanel->SetActive(!preset.ClickThrough);
    if (preset.StopTime) StopTime(false);

    // The lock needs both clip names, while the animation itself needs the control parameter, so
    // either can be set up without the other.
    if (Animator && !OpeningStateName.empty() && !ClosingStateName.empty()) {
        GetTimesFromAnimator();
        DisableButtons();
        unlocking = After(RealSeconds(openingTime), [this] { EnableButtons(); });
    } else {
        EnableButtons();
    }
    if (Sound) SoundSystem::Play("PopUp_open");
    if (IsAnimated()) Animator->SetBool(AnimatorControlBool, true);
}

void PopUpObject::Close() {
    // Does nothing after a button's answer, which has already emptied the callback.
    FireResponse(PopUpResponse::ClickOutside);
    if (Sound) SoundSystem::Play("PopUp_close");
    FlowPort::OnAndroidBackButtonPress.Remove(this, &PopUpObject::OnAndroidBackPress);
    if (myConfig.StopTime) StopTime(true);

    // With an opening of 0.5 seconds and a back press at 0.2, the pending unlock would otherwise
    // enable the buttons in the middle of the exit.
    unlocking.Stop();
    if (!IsAnimated()) return Destroy();
    Animator->SetBool(AnimatorControlBool, false);
    DisableButtons();
    // `MainPanel` stays active until then, so `InUse` holds through the exit.
    After(RealSeconds(closingTime), [this] { Destroy(); });
}

void PopUpObject::ButtonOutside() {
    if (myConfig.ClickOutsideCloses) Answer(PopUpResponse::ClickOutside);
}

void PopUpObject::StopTime(bool resume) {
    Time::SetScale(resume ? 1 : 0);
}

void PopUpObject::FillTexts() {
    const auto fill = [this](const Ref<Text>& widget, const std::string& text) {
        if (widget) widget->SetText(myConfig.AutoTranslate ? Localization::TranslateNoError(text) : text);
    };

    _TitlePanel->SetActive(!myConfig.TitleText.empty());
    fill(_TitleText, myConfig.TitleText);

    const SpritePtr picture = myConfig.ContentImage.Get();
    const bool hasText = !myConfig.ContentText.empty();
    // The panel stays for a picture without text, and for a text without a picture.
    _ContentPanel->SetActive(hasText || picture);
    _ContentText->GetNode().SetActive(hasText);
    fill(_ContentText, myConfig.ContentText);
    _ContentImage->GetNode().SetActive(picture != nullptr);
    _ContentImage->SetSprite(picture);

    if (OkPanel->IsActive()) fill(_OkText, myConfig.OkText);
    if (YesNoPanel->IsActive()) {
        fill(_YesText, myConfig.YesText);
        fill(_NoText, myConfig.NoText);
    }
}

void PopUpObject::GetTimesFromAnimator() {
    openingTime = Animator->ClipLength(OpeningStateName);
    // Read at opening, because the callback is told the closing time before the exit starts.
    closingTime = Animator->ClipLength(ClosingStateName);
}

bool PopUpObject::IsAnimated() const {
    return Animator && !AnimatorControlBool.empty();
}

void PopUpObject::Answer(PopUpResponse response) {
    // Ignores taps during the opening and the exit, and a second tap after an answer.
    if (!ButtonsActive) return;
    FireResponse(response);
    Close();
}

void PopUpObject::FireResponse(PopUpResponse response) {
    // A callback that fails must not leave the box open and the game's time stopped.
    Contained("the answer to a message box", [&] { CallOnce(myConfig.ResponseCallback, response, closingTime); });
}

}  // namespace corvel
