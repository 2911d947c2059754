/*
 * Fills the keyboard from the session's keys and finds tiles on it. The initializing event
 * switches off the old tiles, sorts the keys by place and deals them in turn to two pools, one for
 * each row. Tiles are switched off and not destroyed, so the pools can hold more tiles than the
 * present keyboard uses.
 */
#include "play/corvel/KeyBoardController.h"

#include <map>
#include <optional>

#include "game/session/LevelSession.h"
#include "platform/Unicode.h"
#include "play/ViewPool.h"
#include "play/corvel/CorvelGameController.h"

namespace corvel {
namespace {

/// The last place on the keyboard that has the first letter to be found, or else 0. None when the level gives every
/// letter.
std::optional<int> PlaceOfFirstOpenLetter(LevelSession& session) {
    const std::u32string word = ToCodePoints(session.Parameters().Word);
    // The given letters count as the start of the word, so their number is the index of the first
    // open one: with two given out of five, index 2, the third letter.
    const size_t given = session.FreeChars_list().size();
    if (given >= word.size()) return std::nullopt;
    int place = 0;
    for (const KeyData& key : session.KeyboardCharacters_list()) {
        if (key.Char() == ToUtf8(word[given])) place = key.KeyBoard_Position;
    }
    return place;
}

}  // namespace

void KeyBoardController::OnInitializeKeyBoard(GEvent_InitializeKeyBoard& event) {
    // The old tiles go off before any new one is taken. With the counters back at zero, the first
    // key lands in the first row again.
    pool_clearKeys();
    totalKeys = 0;
    alternate = 0;
    if (!event.session) return;

    // Keys that share a place are all kept, in the order of the list. The position handed to a
    // tile has no gaps: places 2, 5 and 5 become positions 0, 1 and 2.
    std::multimap<int, KeyData> inOrder;
    for (const KeyData& key : event.session->KeyboardCharacters_list()) inOrder.emplace(key.KeyBoard_Position, key);
    for (int position = 0; const auto& [place, key] : inOrder) {
        const SpritePtr tile = CorvelGameController::GetSpriteFromDictionary(key.ImageKey, key.Char(), false);
        pool_GiveMeFreeKey().InitialzeKey(key, tile, position++);
    }
}

Node* KeyBoardController::KeyPosition(int keyPosition) const {
    for (const Ref<SingleKeyUI>& tile : Tiles()) {
        // A tile left over from an earlier keyboard may still carry its old position, so one that
        // is not in use must not match.
        const bool inUse = tile->GetNode().IsActive() && tile->Initialized;
        if (inUse && tile->myPosition == keyPosition) return tile->myImageRT.Get();
    }
    return nullptr;
}

Ref<SingleKeyUI> KeyBoardController::GetNextChar() const {
    const auto session = CorvelGameController::currentSession();
    // Without a session the place is 0, which differs from none: none means that every letter is
    // given, and then no tile is returned.
    const std::optional<int> place = session ? PlaceOfFirstOpenLetter(*session) : 0;
    if (!place) return nullptr;
    for (const Ref<SingleKeyUI>& tile : Tiles()) {
        if (tile->myPosition == *place) return tile;
    }
    return pool1.empty() ? nullptr : pool1.front();
}

SingleKeyUI& KeyBoardController::pool_GiveMeFreeKey() {
    SingleKeyUI& tile = alternate == 0 ? TakeFromPool(pool1, pool_OriginalKey1, *pool_SpawnTo1)
                                       : TakeFromPool(pool2, pool_OriginalKey2, *pool_SpawnTo2);
    tile.ResetKeyFromPool();
    ++totalKeys;
    // Chooses the pool for the next key. With two pools the values run 1, 0, 1, 0. The check for
    // zero avoids a division by zero.
    alternate = totalPools == 0 ? totalKeys : totalKeys % totalPools;
    return tile;
}

void KeyBoardController::pool_DestroyKey(SingleKeyUI& key) {
    key.GetNode().SetActive(false);
}

void KeyBoardController::pool_clearKeys() const {
    for (const Ref<SingleKeyUI>& tile : Tiles()) pool_DestroyKey(*tile);
}

void KeyBoardController::OnEnable() {
    GEvent_InitializeKeyBoard::RegisterListener(this, &KeyBoardController::OnInitializeKeyBoard);
}

void KeyBoardController::OnDisable() {
    GEvent_InitializeKeyBoard::UnregisterListener(this, &KeyBoardController::OnInitializeKeyBoard);
}

std::vector<Ref<SingleKeyUI>> KeyBoardController::Tiles() const {
    std::vector<Ref<SingleKeyUI>> tiles = pool1;
    tiles.insert(tiles.end(), pool2.begin(), pool2.end());
    return tiles;
}

}  // namespace corvel
