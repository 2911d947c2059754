#pragma once

#include <vector>

#include "core/util/Singleton.h"
#include "engine/scene/Template.h"
#include "play/corvel/SingleKeyUI.h"

namespace corvel {

/// The keyboard: a tile for each of the session's keys, dealt to two rows in turn.
class KeyBoardController : public SingletonNonPersistant<KeyBoardController> {
public:
    unsigned totalPools = 2;
    Ref<Node> pool_SpawnTo1, pool_SpawnTo2;
    Template<SingleKeyUI> pool_OriginalKey1, pool_OriginalKey2;

    void OnInitializeKeyBoard(GEvent_InitializeKeyBoard& event);

    /// The picture of the tile at that place on the keyboard; null if there is none.
    Node* KeyPosition(int keyPosition) const;

    /// The tile with the first letter that the level does not give. Empty while there are no tiles, and when the level
    /// gives every letter.
    Ref<SingleKeyUI> GetNextChar() const;

    SingleKeyUI& pool_GiveMeFreeKey();
    static void pool_DestroyKey(SingleKeyUI& key);
    void pool_clearKeys() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Those of the first row, then those of the second.
    std::vector<Ref<SingleKeyUI>> Tiles() const;

    unsigned alternate = 0;
    unsigned totalKeys = 0;
    std::vector<Ref<SingleKeyUI>> pool1, pool2;
};

}  // namespace corvel
