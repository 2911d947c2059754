#pragma once

#include "play/hints/HintBehaviour.h"

namespace corvel {

/// One letter, which the level's controller chooses.
class HintBehaviour_NormalHint : public HintBehaviour {
public:
    bool isUnlocked() override;
    void DoHintAction(const std::string& Type, Callback callback) override;
};

}  // namespace corvel
