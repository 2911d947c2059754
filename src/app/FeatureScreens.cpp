#include "app/FeatureScreens.h"

#include "debug/console/DebugConsole.h"
#include "engine/device/Device.h"
#include "play/wordgame/hidden_words/NewHiddenWordsPopUp.h"
#include "progression/level_list/LevelsMenuPopup.h"
#include "progression/quests/QuestUIManager.h"
#include "progression/unlocks/PopUpNewLevel.h"
#include "progression/unlocks/PopUpWin.h"
#include "rewards/chest/ChestPopUp.h"
#include "rewards/chest/CurrencyAdsPopUp.h"
#include "rewards/daily_gift/CalendarGift.h"
#include "rewards/daily_gift/DailyGiftPanelUI.h"
#include "rewards/roulette/RoulettePopUp.h"
#include "rewards/shop/NewMarket.h"
#include "rewards/shop/SpecialOfferPopUp.h"
#include "rewards/streak/StreakPopUp.h"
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
        {PopUp::DAILYGIFT_ADV_POPUP, BuildDailyGiftPopUp},
        {PopUp::CALENDARGIFT_ADV_POPUP, BuildCalendarGiftPopUp},
        {PopUp::STREAK_ADV_POPUP, BuildStreakPopUp},
        {PopUp::HIDDEN_WORDS_ADV_POPUP, BuildHiddenWordsPopUp},

        // Progression.
        {PopUp::WIN_ADV_POPUP, BuildPopUpWin},
        {PopUp::LEVEL_UP_ADV_POPUP, BuildPopUpNewLevel},
        {PopUp::QUEST_ADV_POPUP, BuildQuestPopUp},
        {PopUp::LEVELS_MENU_ADV_POPUP, BuildLevelsMenuPopup},

        // Rewards and the shop. The free coins precede the shop, or the back press that opens them would close them.
        {PopUp::CURRENCYADS_ADV_POPUP, BuildCurrencyAdsPopUp},
        {PopUp::MARKET_ADV_POPUP, BuildMarketPopUp},
        {PopUp::SPECIAL_OFFER_ADV_POPUP, BuildSpecialOfferPopUp},
        {PopUp::ROULETTE_ADV_POPUP, BuildRoulettePopUp},

        // Any of the others may pay through it. It lies over them by being opened last, not by its place here.
        {PopUp::CHEST_ADV_POPUP, BuildChestPopUp},
    }};
}

}  // namespace

void RegisterPopUps() {
    ProvidePopUpTemplates();
    ProvideToastTemplates();
    const auto screens = std::make_shared<AdvancedPopUpSettings>(FeatureScreens());
    if (Device::IsTester()) screens->AdvancedPopUp.Set(DebugConsole::alias, BuildDebugConsole);
    Resources::Provide(AdvancedPopUpSettings::resourceName, screens);
}

}  // namespace corvel
