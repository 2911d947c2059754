#pragma once

#include "engine/base/Seam.h"

namespace corvel {

/// What popups ask of the advertising and sharing services.
class ServicesPort : public Seam<ServicesPort> {
public:
    virtual void HideBanner() {}
    virtual void ShowBanner() {}
    /// Puts the question about personalised ads again, and stores the answer.
    virtual void AskForConsent() {}
    /// Opens the share sheet with the game's text.
    virtual void ShareGame() {}
};

}  // namespace corvel
