#pragma once

#include "ui/ServicesPort.h"

namespace corvel {

/// The services as the popups reach them.
class ServicesLink : public ServicesPort {
public:
    void HideBanner() override;
    void ShowBanner() override;
    void AskForConsent() override;
    void ShareGame() override;
};

}  // namespace corvel
