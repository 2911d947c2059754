#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Seam.h"
#include "engine/base/Signal.h"
#include "ui/resolution/Orientation.h"

namespace corvel {

/// What the interface asks of the game flow, which installs itself here. `IsInstalled()` tells whether there is one.
class FlowPort : public Seam<FlowPort> {
public:
    /// The game flow raises it when the back key goes down, with whether a popup was open before any listener ran.
    static inline Signal<bool> OnAndroidBackButtonPress;

    /// The game flow was made on the spot, for a scene that was opened on its own.
    virtual bool IsTestInstance() const { return false; }

    /// The orientation of the game on a device that does not rotate by itself.
    virtual Orientation DefaultOrientation() const { return Orientation::Portrait; }

    /// The player's rank, from 1.
    virtual int CurrentRank() const { return 1; }
    virtual bool InLoadingScreen() const { return false; }

    // These change the profile in memory. `GameFlowLink` reads the volumes.

    virtual void SetMasterSoundVolume(float /*volume*/) {}
    virtual void SetMasterMusicVolume(float /*volume*/) {}
    virtual bool UseNotifications() const { return true; }
    virtual void SetUseNotifications(bool /*use*/) {}
    virtual void CompleteTutorial(const std::string& /*alias*/) {}
    virtual void MarkWhatsNewShown() {}
    virtual void MarkWordGameModeShown() {}

    /// For a change of language: marks a session under way `_playerCannotWin`, discards it (storing it if aborted
    /// levels go into the history), and marks the one that replaces it `StreakChecked`. A fresh one is left alone.
    virtual void AbandonSession() {}

    /// Adds to the wallet at once. Coins fly from a point of the world to the currency's counter, which then rolls.
    virtual void AddCurrencyAnimated(const std::string& /*currency*/, int /*amount*/, Vec2 /*from*/,
                                     const std::string& /*soundAlias*/, float /*rollSeconds*/) {}
};

}  // namespace corvel
