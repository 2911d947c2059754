#pragma once

#include <string>

#include "engine/base/Seam.h"
#include "engine/base/Signal.h"

namespace corvel {

class Quest;

/// What the levels and the services know of the quests.
class QuestsPort : public Seam<QuestsPort> {
public:
    /// The quest manager raises it after its own listeners, which set the profile's quest light.
    static inline Signal<Quest&> OnQuestCompleted;

    virtual bool isANYQuestReadyToCollect() const { return false; }
    /// Tells the open conditions of a kind, such as "SHARE", that their deed has been done.
    virtual void ValidateAllConditions(const std::string& /*type*/) {}
};

}  // namespace corvel
