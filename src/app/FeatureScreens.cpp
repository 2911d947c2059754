#include "app/FeatureScreens.h"

#include "ui/popups/AnnouncementPopUp.h"
#include "ui/popups/NotificationsPopUp.h"
#include "ui/popups/PopUp.h"
#include "ui/popups/PopUpViews.h"
#include "ui/popups/SettingsPanelController.h"
#include "ui/toasts/ToastObject.h"

namespace corvel {
namespace {

AdvancedPopUpSettings FeatureScreens() {
    return {{
        // Settings and announcements.
        {PopUp::SETTINGS_ADV_POPUP, BuildSettingsPopUp},
        {PopUp::WHATS_NEW_ADV_POPUP, BuildWhatsNewPopUp},
        {PopUp::NEW_GAME_MODE_POPUP, BuildNewGameModePopUp},
        {PopUp::NOTIFICATIONS_ADV_POPUP, BuildNotificationsPopUp},

        // Play.

        // Progression.

        // Rewards and the shop.
    }};
}

}  // namespace

void RegisterPopUps() {
    ProvidePopUpTemplates();
    ProvideToastTemplates();
    Resources::Provide(AdvancedPopUpSettings::resourceName, std::make_shared<AdvancedPopUpSettings>(FeatureScreens()));
}

}  // namespace corvel
