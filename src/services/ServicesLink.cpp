/*
 * Passes the popups' requests on to the ad manager and the sharing code; consent is asked for only
 * while a manager exists.
 */
#include "services/ServicesLink.h"

#include "services/ads/AdManager.h"
#include "services/share/Share.h"

namespace corvel {

void ServicesLink::HideBanner() {
    AdManager::Banner_Hide();
}

void ServicesLink::ShowBanner() {
    AdManager::Banner_Show();
}

void ServicesLink::AskForConsent() {
    if (AdManager::i()) AdManager::i()->UpdateGDPR_PopUp(nullptr);
}

void ServicesLink::ShareGame() {
    Share::DoShareTEXT();
}

}  // namespace corvel
