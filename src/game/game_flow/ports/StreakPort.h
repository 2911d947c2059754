#pragma once

#include <vector>

#include "engine/base/Seam.h"
#include "engine/base/Signal.h"
#include "game/currency/RewardData.h"

namespace corvel {

/// The play streak, as a starting level and a reward see it.
class StreakPort : public Seam<StreakPort> {
public:
    /// The streak's popup raises and empties it when it has closed.
    static inline Signal<> OnPopUpClosed;

    /// The streak's step at the last check, and now.
    virtual int LastStreak() const { return 0; }
    virtual int CurrentStreak() const { return 0; }
    /// The popup of a completed streak has not yet been shown as often as one run allows.
    virtual bool HasToShowStreakPopup() const { return false; }
    virtual void IncreaseCompletedStreakPopupCounter() {}
    /// A copy of the present step's rewards, which are noted in the session but not paid.
    virtual std::vector<RewardData> GiveCurrentStreak(bool /*AdvanceStreak*/) { return {}; }

    virtual void SetStreakBoost(int /*minutes*/) {}
};

}  // namespace corvel
