#pragma once

#include "engine/base/Seam.h"
#include "engine/base/Signal.h"

namespace corvel {

class Quest;

/// What the levels know of the quests.
class QuestsPort : public Seam<QuestsPort> {
public:
    /// The quest manager raises it after its own listeners, which set the profile's quest light.
    static inline Signal<Quest&> OnQuestCompleted;

    virtual bool isANYQuestReadyToCollect() const { return false; }
};

}  // namespace corvel
