#pragma once

#include "play/hints/HintBehaviour.h"

namespace corvel {

struct GEvent_Data_HintGiven;

/// Up to three letters of the words panel, each with its own sound.
class HintBehaviour_RocketHint : public HintBehaviour {
public:
    bool isUnlocked() override;
    void DoHintAction(const std::string& Type, Callback callback) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHintGiven(GEvent_Data_HintGiven& event);
};

}  // namespace corvel
