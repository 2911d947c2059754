/*
 * Shows one keyboard tile and hides it while its key is selected. Events are matched by
 * `KeyBoard_Position`, which names the key wherever it stands in the answer. An added key vanishes
 * from the keyboard at once, as its flight begins here, while a removed key reappears only after
 * the flight time. Both go through `Follow`, which drops any waiting redraw before it starts a new
 * one.
 */
#include "play/corvel/SingleKeyUI.h"

#include <fmt/core.h>

#include "engine/draw/Image.h"
#include "engine/draw/OpacityGroup.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "platform/Log.h"
#include "play/corvel/CorvelGameParticles.h"
#include "ui/input/TButton.h"

namespace corvel {

void SingleKeyUI::InitialzeKey(const KeyData& data, SpritePtr backSprite, int position) {
    myPosition = position;
    myData = data;
    myBackSprite = std::move(backSprite);
    Initialized = true;
    GetNode().SetName(fmt::format("Key{}", position));
    UpdateUI(data, false);
}

// The task captures its own copy of the key, so it draws the state given at the call. While `rout`
// still counts as set, a further delayed request is dropped with a warning.
void SingleKeyUI::UpdateUI(const KeyData& data, bool doWaitToActivate) {
    if (!doWaitToActivate) return Draw(data);
    if (rout) return Log::Warning("Cancela");
    rout = After(Seconds(CorvelGameParticles::Keys_AnimationTime), [this, data] { Draw(data); });
}

// Only an unselected key reports a click here; a selected one is reported by its answer slot.
void SingleKeyUI::KeyClicked() const {
    if (!Initialized || myData.Selected) return;
    GEvent_KeyBoardKeyClicked clicked{.data = myData};
    clicked.Description =
        fmt::format("La Tecla Teclado {}({}) ha sido pulsada", myData.Char(), myData.KeyBoard_Position);
    clicked.FireEvent();
}

void SingleKeyUI::OnEnable() {
    GEvent_KeyAdded::RegisterListener(this, &SingleKeyUI::OnKeyAdded);
    GEvent_KeyRemoved::RegisterListener(this, &SingleKeyUI::OnKeyRemoved);
    GEvent_Hint_MoveLetterInsidePreview::RegisterListener(this, &SingleKeyUI::OnKeyMoved);
}

void SingleKeyUI::OnDisable() {
    GEvent_KeyAdded::UnregisterListener(this, &SingleKeyUI::OnKeyAdded);
    GEvent_KeyRemoved::UnregisterListener(this, &SingleKeyUI::OnKeyRemoved);
    GEvent_Hint_MoveLetterInsidePreview::UnregisterListener(this, &SingleKeyUI::OnKeyMoved);
}

// A move within the answer refreshes the stored copy only: nothing is redrawn and no waiting task
// is stopped.
void SingleKeyUI::OnKeyMoved(GEvent_Hint_MoveLetterInsidePreview& info) {
    if (Holds(info.data)) myData = info.data;
}

void SingleKeyUI::Follow(const KeyData& key, bool afterFlight) {
    if (!Holds(key)) return;
    // Without this, a key removed and then added again within `Keys_AnimationTime` would be drawn
    // by the old task as unselected, and the tile would show up while its key is in the answer.
    StopAllTasks();
    myData = key;
    UpdateUI(key, afterFlight);
}

void SingleKeyUI::Draw(const KeyData& key) const {
    charText->SetText(key.Char());
    charText->SetEnabled(false);
    BackImg->SetSprite(myBackSprite);
    // The tile is hidden by alpha and not by deactivating its node, so it keeps its listeners and
    // can hear that the key was removed.
    myCanvas->alpha = key.Selected ? 0 : 1;
    myButton->SetInteractable(!key.Selected);
}

}  // namespace corvel
