#pragma once

#include <optional>

#include "game/session/LetterData.h"
#include "play/hints/HintBehaviour.h"

namespace corvel {

struct GEvent_Bullseye_LetterSelected;
struct GEvent_Data_HintGiven;
struct GEvent_Letter_OnLetterSet;

/// One letter that the player picks on the words panel. Nothing is paid until the pick; a second tap, another hint or
/// a swipe calls it off.
class HintBehaviour_BullseyeHint : public HintBehaviour {
public:
    /// The player is to pick a letter.
    static inline bool StatusActive = false;

    bool isUnlocked() override;
    void DoHintAction(const std::string& Type, Callback callback) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void SetPicking(bool picking, std::optional<LetterData> picked = std::nullopt);
    void CallOff();

    void OnLetterSelected(GEvent_Bullseye_LetterSelected& event);
    void OnLetterSet(GEvent_Letter_OnLetterSet& /*event*/) { CallOff(); }
    void OnHintGiven(GEvent_Data_HintGiven& event);

    /// That of the tap which started the picking.
    Callback pendingCallback;
};

}  // namespace corvel
