/*
 * Shows the letters selected so far, then plays a verdict on the finished word and clears it. The
 * listeners live from OnEnable to OnDisable; the verdicts run through PlayVerdict, which leaves
 * one delayed clearing in afterAnimCor. Correct and newly found hidden words are also passed on in
 * a further event, with this node as the place their letters start from.
 */
#include "play/wordgame/PreviewController.h"

#include "core/sound/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/text/Text.h"
#include "game/session/SessionEvents.h"
#include "play/wordgame/WordGameEvents.h"
#include "play/wordgame/wheel/SingleLetter.h"

namespace corvel {
namespace {

using Self = PreviewController;

// These match the lengths of the clips "OnCorrectAnim" and "OnWrongAnim" that AddVerdicts builds.
// A shorter time here would clear the word before its fade ends.
constexpr float correctSeconds = 0.4F;
constexpr float wrongSeconds = 0.7F;
constexpr float hiddenDelay = 0.2F;
constexpr float hiddenFlightSeconds = 0.2F;

}  // namespace

void PreviewController::SetPreviewText(const std::string& word) const {
    // The praise watches this node too: it moves up while the node is active and sinks back once
    // an empty word hides it.
    PreviewGO->SetActive(!word.empty());
    PreviewText->SetText(word);
}

void PreviewController::OnLetterSet_Listener(GEvent_Letter_OnLetterSet& info) {
    // Must come before the new text is set. It cancels the clearing left by the last verdict,
    // which would otherwise blank this word, and "Normal" brings back the opacity and colour that
    // the verdict changed.
    StopAfterAnim(true);
    myImage->SetColor(Color::White());
    PreviewText->SetColor(textColor);
    SetPreviewText(SingleLetter::WordOf(info.clickedLetters));
}

void PreviewController::OnCorrectWord_Listener(GEvent_Data_WordIsCorrect& info) {
    SoundSystem::Play("CorrectWord");
    GEvent_Controller_PreviewController_WordCorrect correct{
        .session = info.session,
        .wordIndex = info.wordIndex,
        .correctWord = info.correctWord,
        .isLastWord = info.isLastWord,
        .PreviewTransform = myUIRect(),
        .Rocket_Delay = info.Rocket_Delay,
    };
    // UserEvent and Description belong to the base class, which designated initialisers cannot
    // name, so they are set afterwards.
    correct.UserEvent = info.UserEvent;
    correct.Description = "Preview Controller: Adding preview Position";
    correct.FireEvent();
    Anim_Correct(info.Rocket_Delay);
}

void PreviewController::OnWrongWord_Listener(GEVent_Data_WordIsWrong& info) {
    info.isRepeated ? Anim_WrongRepeated() : Anim_Wrong();
}

void PreviewController::OnHiddenWord_Listener(GEvent_Data_WordIsHidden& info) {
    // A hidden word found before gets the wrong-word verdict, and neither letters nor a
    // notification are sent.
    if (info.isRepeated) return Anim_HiddenRepeated();
    SoundSystem::Play("HiddenWord");
    // The event is captured by copy, because the reference may be gone when the task runs 0.2
    // seconds later.
    After(Seconds(hiddenDelay), [this, info] {
        SendHiddenLetters(info);
        // A quick player is at the next word by now, which the verdict must leave alone.
        SingleLetter::draggin ? FireHiddenNotification() : Anim_Hidden();
    });
}

void PreviewController::Anim_Correct(int /*delay*/) {
    myImage->SetColor(Color::White());
    PlayVerdict("OnCorrectAnim", correctSeconds);
}

void PreviewController::Anim_Wrong() {
    SoundSystem::Play("WrongWord");
    myImage->SetColor(Color::White());
    PlayVerdict("OnWrongAnim", wrongSeconds);
}

void PreviewController::Anim_Hidden() {
    PlayVerdict("OnCorrectAnim", correctSeconds, FireHiddenNotification);
}

void PreviewController::FireHiddenNotification() {
    // Carries no word or result. The badge on the hidden-words button, for one, takes its count
    // from the profile when this arrives.
    GEvent_Data_OnHiddenAdded added;
    added.Description = "Data: Hidden add operation";
    added.FireEvent();
}

void PreviewController::AfterAnim(float time, Action action) {
    if (afterAnimCor) StopAfterAnim(false);
    afterAnimCor = After(Seconds(time), std::move(action));
}

void PreviewController::StopAfterAnim(bool Activate) {
    if (Activate) myAnim->GetNode().SetActive(true);
    myAnim->Play("Normal");
    afterAnimCor.Stop();
}

void PreviewController::OnEnable() {
    SetPreviewText("");
    GEvent_Letter_OnLetterSet::RegisterListener(this, &Self::OnLetterSet_Listener);
    GEvent_Data_WordIsCorrect::RegisterListener(this, &Self::OnCorrectWord_Listener);
    GEVent_Data_WordIsWrong::RegisterListener(this, &Self::OnWrongWord_Listener);
    GEvent_Data_WordIsHidden::RegisterListener(this, &Self::OnHiddenWord_Listener);
}

// Mirrors OnEnable, so a listener added there needs its counterpart here.
void PreviewController::OnDisable() {
    GEvent_Letter_OnLetterSet::UnregisterListener(this, &Self::OnLetterSet_Listener);
    GEvent_Data_WordIsCorrect::UnregisterListener(this, &Self::OnCorrectWord_Listener);
    GEVent_Data_WordIsWrong::UnregisterListener(this, &Self::OnWrongWord_Listener);
    GEvent_Data_WordIsHidden::UnregisterListener(this, &Self::OnHiddenWord_Listener);
}

void PreviewController::PlayVerdict(const char* state, float seconds, Action after) {
    myAnim->GetNode().SetActive(true);
    myAnim->Play(state);
    // The preview is already hidden when the follow-up runs. Correct and wrong words pass none.
    AfterAnim(seconds, [this, after = std::move(after)] {
        SetPreviewText("");
        Call(after);
    });
}

void PreviewController::SendHiddenLetters(const GEvent_Data_WordIsHidden& info) {
    GEvent_Controller_UILetterController_WordHidden hidden{
        .session = info.session,
        .word = info.word,
        .PreviewTransform = myUIRect(),
        .TargetTransform = _targetTransform,
        .keys_AnimationTime = hiddenFlightSeconds,
    };
    hidden.UserEvent = info.UserEvent;
    hidden.Description = "Letter Controller: Adding Letters Positions";
    hidden.FireEvent();
}

}  // namespace corvel
