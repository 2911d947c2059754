/*
 * Builds the answer row from the session's slots, gives other views the place of each slot, and
 * shakes the row when the answer is wrong. The index in `previews` is the slot's number in the
 * answer, which is what KeyPosition relies on. A wrong verdict starts a short wait, and a key
 * added or removed in that time stops it, so a row that has just been changed does not shake.
 */
#include "play/corvel/CorvelPreviewController.h"

#include "core/sound/SoundSystem.h"
#include "game/session/LevelSession.h"
#include "play/ViewPool.h"

namespace corvel {
namespace {

constexpr float secondsBeforeShake = 0.25F;

}  // namespace

void CorvelPreviewController::OnInitializePreview(GEvent_InitializePreview& event) {
    // Empties only the list; switching the slot nodes off is the work of pool_ClearKeys.
    previews.clear();
    if (!event.session) return;
    for (const std::optional<KeyData>& key : event.session->PreviewChars()) {
        // An open slot gets the empty picture; a filled one stays without a picture unless the
        // event brings a delegate to find it.
        SpritePtr sprite = key ? nullptr : event.EmptyPreviewSprite;
        if (key && event.Get_SpriteDelegate) sprite = event.Get_SpriteDelegate(key->ImageKey, key->Char(), key->isFree);
        // Taken before the slot is appended, so the first gets 0.
        const size_t position = previews.size();
        previews.emplace_back(pool_GiveMeFreePreviewUI())->InitializeKey(key, sprite, static_cast<int>(position));
        // There may be fewer hollows than letters; the slots beyond them simply have none.
        if (position < backs.size()) backs[position]->SetActive(true);
    }
}

Node* CorvelPreviewController::KeyPosition(int keyPosition) const {
    // Covers -1, the position of a key that is not in the row.
    return keyPosition >= 0 && keyPosition < std::ssize(previews) ? previews[keyPosition]->myImageRT.Get() : nullptr;
}

PreviewKeyUI& CorvelPreviewController::pool_GiveMeFreePreviewUI() {
    PreviewKeyUI& slot = TakeFromPool(pool, pool_Original, *pool_SpawnTo);
    slot.ResetFromPool();
    return slot;
}

void CorvelPreviewController::pool_DestroyPreviewKeyUI(PreviewKeyUI& slot) {
    slot.GetNode().SetActive(false);
}

void CorvelPreviewController::pool_ClearKeys() const {
    for (const Ref<PreviewKeyUI>& slot : pool) pool_DestroyPreviewKeyUI(*slot);
}

void CorvelPreviewController::OnEnable() {
    GEvent_InitializePreview::RegisterListener(this, &CorvelPreviewController::OnInitializePreview);
    GEvent_PlayerNotWon::RegisterListener(this, &CorvelPreviewController::PlayerWrong_Listener);
    GEvent_KeyAdded::RegisterListener(this, &CorvelPreviewController::KeyAdded_Listener);
    GEvent_KeyRemoved::RegisterListener(this, &CorvelPreviewController::KeyRemoved_Listener);
    GEvent_PreviewPlayerWon_StartAnimacion::RegisterListener(this, &CorvelPreviewController::PlayerWon_Listener);
}

void CorvelPreviewController::OnDisable() {
    GEvent_InitializePreview::UnregisterListener(this, &CorvelPreviewController::OnInitializePreview);
    GEvent_PlayerNotWon::UnregisterListener(this, &CorvelPreviewController::PlayerWrong_Listener);
    GEvent_KeyAdded::UnregisterListener(this, &CorvelPreviewController::KeyAdded_Listener);
    GEvent_KeyRemoved::UnregisterListener(this, &CorvelPreviewController::KeyRemoved_Listener);
    GEvent_PreviewPlayerWon_StartAnimacion::UnregisterListener(this, &CorvelPreviewController::PlayerWon_Listener);
}

void CorvelPreviewController::PlayerWrong_Listener(GEvent_PlayerNotWon& /*info*/) {
    // A second verdict during the wait is ignored, so the row shakes once.
    if (!PlayerISWrong()) WaitWrongCoroutine = Start(WaitForWrong());
}

Task CorvelPreviewController::WaitForWrong() {
    co_await Seconds(secondsBeforeShake);
    for (const Ref<PreviewKeyUI>& slot : previews) {
        // Slots without a key, and those switched off, keep still.
        if (slot->myData && slot->GetNode().IsActive()) slot->StartWrongAnimation();
    }
    SoundSystem::Play("noclick");
}

}  // namespace corvel
