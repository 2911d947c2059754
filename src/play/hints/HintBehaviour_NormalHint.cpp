/*
 * Passes the tap on as an event together with its callback, so whoever handles the event reports
 * the result. Unlocking depends on the starter kit, not on the wallet.
 */
#include "play/hints/HintBehaviour_NormalHint.h"

#include "game/profile/Profile.h"
#include "play/PlayEvents.h"

namespace corvel {

bool HintBehaviour_NormalHint::isUnlocked() {
    return Profile::instance()->Progression().Starter_Kit_Gotten;
}

void HintBehaviour_NormalHint::DoHintAction(const std::string& /*Type*/, Callback callback) {
    GEvent_UseHint{.callback = std::move(callback)}.FireEvent();
}

}  // namespace corvel
