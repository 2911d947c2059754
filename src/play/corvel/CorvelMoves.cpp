/*
 * Carries out the moves of a level by changing the session's own key records and then firing an
 * event that describes the change. Clicks and hints both end in CheckIfFull, which starts a
 * delayed verdict on a full row and calls it off when the row has a hole. JudgeRow reads the row
 * only after its wait, so it judges the letters that stand there by then. Positions are counted in
 * slots, one letter each, and the row is read from the session anew each time.
 */
#include <algorithm>
#include <numeric>
#include <vector>

#include <fmt/core.h>

#include "core/util/Extensions.h"
#include "core/util/Trace.h"
#include "game/session/LevelSession.h"
#include "platform/Unicode.h"
#include "play/PlayEvents.h"
#include "play/corvel/CorvelGameController.h"
#include "play/corvel/KeyTiles.h"
#include "ui/tutorial/Tutorial.h"

namespace corvel {
namespace {

constexpr float secondsBeforeVerdict = 0.7F;

/// Empty once the level's session has been ended.
std::vector<std::optional<KeyData>> Slots() {
    const auto session = LevelController::currentSession();
    return session ? session->PreviewChars() : std::vector<std::optional<KeyData>>();
}

/// The session's own record of the first keyboard key that fits; null if none does.
KeyData* FindKey(const std::function<bool(const KeyData&)>& fits) {
    const auto session = LevelController::currentSession();
    if (!session) return nullptr;
    std::vector<KeyData>& keys = session->KeyboardCharacters_list();
    const auto found = std::ranges::find_if(keys, fits);
    return found == keys.end() ? nullptr : &*found;
}

// The state has to match too, so a second click on a key that is already placed finds nothing.
KeyData* FindKey(int keyboardPosition, bool placed) {
    return FindKey(
        [&](const KeyData& key) { return key.KeyBoard_Position == keyboardPosition && key.Selected == placed; });
}

SpritePtr TileOf(const KeyData& key, bool given) {
    return CorvelGameController::GetSpriteFromDictionary(key.ImageKey, key.Char(), given);
}

// Called after the record has changed, so the preview number is the next empty slot: placing the
// first letter in slot 0 reports 1.
std::string Describe(const char* move, const KeyData& key) {
    return fmt::format("GameController: {}{} (preview: {}) (keyboard: {})", move, key.Char(),
                       CorvelGameController::NextPreviewCharPointer(), key.KeyBoard_Position);
}

}  // namespace

SpritePtr CorvelGameController::GetSpriteFromDictionary(ImgKeyEnum imgenum, const std::string& c, bool itsFree) {
    return CorvelImageDictionary::GetLetterImage(KeyTiles::NameOf(itsFree ? ImgKeyEnum::Blue : imgenum, c));
}

int CorvelGameController::NextPreviewCharPointer() {
    const auto slots = Slots();
    return static_cast<int>(std::ranges::find_if(slots, [](const auto& slot) { return !slot; }) - slots.begin());
}

std::string CorvelGameController::Constructed_PreviewWord() {
    std::string word;
    for (const std::optional<KeyData>& slot : Slots()) {
        if (!slot) break;
        word += slot->Char();
    }
    return word;
}

void CorvelGameController::OnKeyBoardKeyClicked(GEvent_KeyBoardKeyClicked& info) {
    const int slot = NextPreviewCharPointer();
    // True for a full row, and also without a session, when both sides are 0.
    if (slot >= std::ssize(Slots())) return;
    KeyData* key = FindKey(info.data.KeyBoard_Position, false);
    if (!key) return;
    key->Selected = true;
    key->Selected_Position = slot;
    AnnouncePlaced(*key, "KeyAdded= ");
    CheckIfFull();
    FinishFirstLetterTutorial();
}

void CorvelGameController::OnPreviewKeyClicked(GEvent_PreviewKeyClicked& info) {
    // Asked before the check is stopped, as afterwards none would be running and the blocker would
    // stay up.
    if (HasToCheckEndGame()) PlayerBlocker->SetActive(false);
    CheckEndgameCoroutine.Stop();
    RemoveKeyFromPreview(info.data, false);
}

void CorvelGameController::RemoveKeyFromPreview(const KeyData& key, bool ignoreEvent) const {
    // Read before the record is reset: the event's data then carries -1, and PreviewPosition alone
    // tells the views which slot was left.
    const int slot = key.Selected_Position;
    KeyData* stored = FindKey(key.KeyBoard_Position, true);
    if (!stored) return;
    stored->Selected = false;
    stored->Selected_Position = -1;
    if (ignoreEvent) return;

    GEvent_KeyRemoved removed{
        .data = *stored,
        .sprite = TileOf(*stored, false),
        .emptySprite = PreviewEmptySprite,
        .PreviewPosition = slot,
    };
    removed.Description = Describe("KeyRemoved= ", *stored);
    removed.FireEvent();
}

// Sends both pictures: `sprite` is blue for a given key, while NonFreeSprite keeps the key's own
// colour.
void CorvelGameController::AnnouncePlaced(const KeyData& key, const char* description) const {
    GEvent_KeyAdded added{
        .data = key,
        .sprite = TileOf(key, key.isFree),
        .emptySprite = PreviewEmptySprite,
        .NonFreeSprite = TileOf(key, false),
    };
    added.Description = Describe(description, key);
    added.FireEvent();
}

void CorvelGameController::FinishFirstLetterTutorial() {
    Tutorial* tutorial = Tutorial::GetTutorial("InitTutorial");
    if (tutorial && tutorial->isActive()) tutorial->FinishTutorial();
}

void CorvelGameController::CheckIfFull() {
    const auto slotCount = std::ssize(Slots());
    // The count is tested because a missing session gives 0 for both numbers, which would
    // otherwise pass for a full row.
    if (slotCount > 0 && NextPreviewCharPointer() == slotCount) {
        CheckEndGame();
    } else {
        // A hint may have moved a key out of its slot: the row is judged a whole moment after it is full again.
        CheckEndgameCoroutine.Stop();
    }
}

void CorvelGameController::CheckEndGame() {
    // A running check is not restarted, so a hint that swaps a letter in a full row is judged at
    // the end of the wait already begun.
    if (HasToCheckEndGame()) return;
    // A right row is locked for the length of the wait, so that it cannot be spoiled before the
    // win; a wrong one stays open to changes.
    if (IsAnswerRight()) PlayerBlocker->SetActive(true);
    CheckEndgameCoroutine = Start(JudgeRow());
}

bool CorvelGameController::IsAnswerRight() {
    const std::string row = Constructed_PreviewWord();
    // The test for an empty row comes first, since without a session the row is empty and there
    // would be no word to compare with.
    return !row.empty() && row == currentSession()->Parameters().Word;
}

Task CorvelGameController::JudgeRow() {
    co_await Seconds(secondsBeforeVerdict);
    // A row with a hole is never judged, whatever opened it.
    if (NextPreviewCharPointer() < std::ssize(Slots())) co_return;
    if (IsAnswerRight()) {
        LevelFinished();
    } else {
        GEvent_PlayerNotWon{.session = currentSession()}.FireEvent();
    }
}

void CorvelGameController::OnHintUsedListener(GEvent_UseHint& data) {
    const bool given = GiveLetter();
    if (given) {
        CheckIfFull();
        GEvent_Hint hint;
        hint.Description = "Hint Succesfully Given";
        hint.FireEvent();
    }
    // The caller is answered in both cases, and learns from `given` whether a letter was provided.
    Call(data.callback, given);
}

int CorvelGameController::hint_RandomNoFreeKey(bool& filled) {
    const auto slots = Slots();
    std::vector<int> order(slots.size());
    std::iota(order.begin(), order.end(), 0);
    // Shuffling the slot numbers and taking the first that fits gives a random choice without
    // repeated draws, and shows surely when none is left. Given keys and keys on their right spot
    // are passed over.
    Extensions::Shuffle(order);
    const auto open = std::ranges::find_if(order, [&](int slot) {
        const std::optional<KeyData>& key = slots[slot];
        return !key || (!key->isFree && !currentSession()->IsThisKeyOnTheRightSpot(*key));
    });
    filled = open != order.end() && slots[*open];
    return open == order.end() ? -1 : *open;
}

bool CorvelGameController::GiveLetter() {
    bool filled = false;
    const int slot = hint_RandomNoFreeKey(filled);
    if (slot < 0) return false;
    // The wrong key goes back to the keyboard first, so that two keys never claim the same slot.
    if (const std::optional<KeyData> wrong = Slots()[slot]) RemoveKeyFromPreview(*wrong, false);
    if (BringRightKey(slot)) return true;
    Trace::LogError("Hints: Error At Giving Hints, Key not found.");
    return false;
}

bool CorvelGameController::BringRightKey(int slot) const {
    const auto session = currentSession();
    // The word is cut by code points because a letter may take several bytes: in "AÑO" slot 2 is
    // O, while byte 2 is the second half of Ñ.
    const std::string letter = ToUtf8(ToCodePoints(session->Parameters().Word).at(slot));
    const auto serves = [&](const KeyData& key) {
        return !key.isFree && key.Char() == letter && !session->IsThisKeyOnTheRightSpot(key);
    };
    // A spare key on the keyboard is preferred, since taking one from the row opens a hole there.
    // If the word is "CASA" and its only S lies in slot 0, a hint for slot 2 moves that S and
    // leaves slot 0 empty.
    KeyData* key = FindKey([&](const KeyData& spare) { return !spare.Selected && serves(spare); });
    if (!key) key = FindKey(serves);
    if (!key) return false;

    // Copied because the record is overwritten next, and the old state decides which event is sent
    // and where the flight begins.
    const KeyData before = *key;
    key->Selected = true;
    key->Selected_Position = slot;
    // From now on later hints neither replace this key nor take it for another slot.
    key->isFree = true;
    if (!before.Selected) {
        AnnouncePlaced(*key, "KeyAdded (HINT) = ");
        return true;
    }
    GEvent_Hint_MoveLetterInsidePreview moved{
        .data = *key,
        .sprite = TileOf(*key, true),
        .emptySprite = PreviewEmptySprite,
        .NonFreeSprite = TileOf(*key, false),
        .LastSelectedPosition = before.Selected_Position,
    };
    moved.Description = "GameController: Hint: -> A Key was wrong, moving it!";
    moved.FireEvent();
    return true;
}

}  // namespace corvel
