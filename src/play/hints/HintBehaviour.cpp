/*
 * Holds what the hints share: the link to their button and the rule that owning a hint unlocks it.
 */
#include "play/hints/HintBehaviour.h"

#include "game/currency/CurrencyManager.h"
#include "play/hints/UIHint.h"

namespace corvel {

void HintBehaviour::Init(UIHint& hint) {
    myUIHint = hint;
}

// The flag is never cleared here, so spending the last hint does not lock it again.
bool HintBehaviour::UnlockIfOwned(bool& unlocked, const std::string& type) {
    if (!unlocked) unlocked = CurrencyManager::i()->GetCurrency(type) > 0;
    return unlocked;
}

}  // namespace corvel
