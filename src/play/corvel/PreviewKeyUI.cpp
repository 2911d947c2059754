/*
 * Keeps the key and sprite of one answer slot and redraws the slot's widgets from them. Key events
 * reach every enabled slot, and a slot acts only when `IsAt` matches its position. The handlers
 * store the new state at once through `Hold` but may put off `Draw` until a flying key has landed,
 * so `myData` can be ahead of the screen. `InitializeKey` has to come first, since an
 * uninitialized slot ignores both events and clicks.
 */
#include "play/corvel/PreviewKeyUI.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/draw/ToneFilter.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "play/corvel/CorvelGameParticles.h"
#include "ui/input/TButton.h"

namespace corvel {

void PreviewKeyUI::InitializeKey(std::optional<KeyData> data, SpritePtr sprite, int position) {
    Hold(std::move(data), std::move(sprite));
    myPosition = position;
    isInitialized = true;
    GetNode().SetName(fmt::format("Slot{}", position));
    UpdateUI(false);
}

// The old key and sprite stay in place; clearing the flag is enough, because `IsAt` and
// `KeyClicked` test it before they use anything else.
void PreviewKeyUI::ResetFromPool() {
    isInitialized = false;
    myPosition = -1;
}

// The delayed task reads the members when it runs, so it shows what the slot holds by then and not
// what it held at the call.
void PreviewKeyUI::UpdateUI(bool DoWaitForAnimation) {
    if (!DoWaitForAnimation) return Draw();
    After(Seconds(CorvelGameParticles::Keys_AnimationTime), [this] { Draw(); });
}

// The event carries a copy of the key, so listeners may empty this slot while they handle it.
void PreviewKeyUI::KeyClicked() const {
    if (!isInitialized || !myData || !myData->Selected) return;
    GEvent_PreviewKeyClicked clicked{.data = *myData};
    clicked.Description =
        fmt::format("La Tecla Preview {}({}) ha sido pulsada", myData->Char(), myData->KeyBoard_Position);
    clicked.FireEvent();
}

// An empty slot plays the animation too; only a held key with `isFree` set is skipped.
void PreviewKeyUI::StartWrongAnimation() const {
    if (!myData || !myData->isFree) myAnimator->Play(wrongState);
}

void PreviewKeyUI::RestoreOriginalColor() const {
    effect->SetEnabled(false);
}

void PreviewKeyUI::OnEnable() {
    GEvent_KeyAdded_Particles::RegisterListener(this, &PreviewKeyUI::OnKeyComing);
    GEvent_KeyRemoved::RegisterListener(this, &PreviewKeyUI::OnKeyRemoved);
    GEvent_Hint_MoveLetterInsidePreview::RegisterListener(this, &PreviewKeyUI::OnKeyMoved);
}

void PreviewKeyUI::OnDisable() {
    GEvent_KeyAdded_Particles::UnregisterListener(this, &PreviewKeyUI::OnKeyComing);
    GEvent_KeyRemoved::UnregisterListener(this, &PreviewKeyUI::OnKeyRemoved);
    GEvent_Hint_MoveLetterInsidePreview::UnregisterListener(this, &PreviewKeyUI::OnKeyMoved);
}

// The key is stored right away, but `Draw` is handed to the event to run at the end of the
// particle, instead of after a fixed time.
void PreviewKeyUI::OnKeyComing(GEvent_KeyAdded_Particles& info) {
    if (!IsAt(info.data.Selected_Position)) return;
    Hold(info.data, info.sprite);
    Call(info.RegisterForEndParticle, Bind(this, &PreviewKeyUI::Draw));
}

void PreviewKeyUI::OnKeyRemoved(GEvent_KeyRemoved& info) {
    if (!IsAt(info.PreviewPosition)) return;
    Hold(std::nullopt, info.emptySprite);
    UpdateUI(false);
}

// One event serves both ends of a move. For a key going from slot 2 to slot 5, slot 5 stores it
// and draws after the flight, while slot 2 empties at once. The target is tested first, so a move
// onto the same slot would keep the key.
void PreviewKeyUI::OnKeyMoved(GEvent_Hint_MoveLetterInsidePreview& info) {
    if (IsAt(info.data.Selected_Position)) {
        Hold(info.data, info.sprite);
        UpdateUI(true);
    } else if (IsAt(info.LastSelectedPosition)) {
        Hold(std::nullopt, info.emptySprite);
        UpdateUI(false);
    }
}

void PreviewKeyUI::Hold(std::optional<KeyData> key, SpritePtr sprite) {
    myData = std::move(key);
    mySprite = std::move(sprite);
}

// An empty slot shows no tile and cannot be pressed. A given key shows its tile with the effect on
// and cannot be pressed either. Any other key shows a plain tile that can be pressed.
void PreviewKeyUI::Draw() const {
    const bool given = myData && myData->isFree;
    myBackImage->SetEnabled(myData.has_value());
    myBackImage->SetSprite(mySprite);
    charText->SetText(myData ? myData->Char() : "");
    charText->SetEnabled(false);
    effect->level = 1;
    effect->SetEnabled(given);
    myButton->SetInteractable(myData && !given);
}

}  // namespace corvel
