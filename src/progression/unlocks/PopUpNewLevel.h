#pragma once

#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

class Animator;
class PopUpNewLevel_Inner;

/// Announces a new rank on its own. No level opens it: the win popup does the same, and both pay the rank's coins.
class PopUpNewLevel : public AdvancedPopUp {
public:
    /// With the state "Show".
    Ref<Animator> animator;
    Ref<Node> endGameParticles;
    /// The rank alone, and the rank of a player who has had, or still has, something to unlock.
    Ref<PopUpNewLevel_Inner> NoUnlock;
    Ref<PopUpNewLevel_Inner> WithUnlock;

    void InitializePopUp(const PopUpAdvanceConfig* config) override;
    /// Ends the steps that are still to come, the payment among them.
    void ClosePopUp() override;
    void ContinueLevelClicked() { ClosePopUp(); }

private:
    void Initialize() const;
    void waitFor(float time, Action act) { After(Seconds(time), std::move(act)); }
};

PopUpNewLevel& BuildPopUpNewLevel(Node& parent);

}  // namespace corvel
