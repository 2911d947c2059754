/*
 * Names the feature screens at compile time, so that callers share one spelling of each alias. A
 * constant goes to `ShowAdvancedPopUp` or `IsAdvancedPopUpActive`, which look it up among the
 * screens built from the advanced settings. The texts must therefore match the aliases in those
 * settings: for one that has no screen, opening logs an error and shows nothing, and the active
 * test answers false.
 */
#pragma once

#include "ui/popups/PopUp_Template.h"

namespace corvel {

/// The popup manager, with the aliases of this game's feature screens.
class PopUp : public PopUp_Template {
public:
    static constexpr const char* QUEST_ADV_POPUP = "QuestPopUp";
    static constexpr const char* MARKET_ADV_POPUP = "MarketPopUp";
    static constexpr const char* SETTINGS_ADV_POPUP = "SettingsPopUp";
    static constexpr const char* DAILYGIFT_ADV_POPUP = "DailyGiftPopUp";
    static constexpr const char* CURRENCYADS_ADV_POPUP = "CurrencyAdsPopUp";
    static constexpr const char* CHEST_ADV_POPUP = "ChestPopUp";
    static constexpr const char* ROULETTE_ADV_POPUP = "RoulettePopUp";
    static constexpr const char* CALENDARGIFT_ADV_POPUP = "CalendarGiftPopUp";
    // This alias and the next put `PopUp` first, unlike the others, so an alias cannot be derived
    // from a screen's name.
    static constexpr const char* WIN_ADV_POPUP = "PopUpWin";
    static constexpr const char* LEVEL_UP_ADV_POPUP = "PopUpNewLevel";
    static constexpr const char* STREAK_ADV_POPUP = "StreakPopUp";
    static constexpr const char* SPECIAL_OFFER_ADV_POPUP = "SpecialOfferPopUp";
    static constexpr const char* WHATS_NEW_ADV_POPUP = "WhatsNewPopUp";
    static constexpr const char* LEVELS_MENU_ADV_POPUP = "LevelsMenuPopUp";
    static constexpr const char* NEW_GAME_MODE_POPUP = "NewGameModePopUp";
    static constexpr const char* HIDDEN_WORDS_ADV_POPUP = "HiddenWordsPopUp";
    static constexpr const char* NOTIFICATIONS_ADV_POPUP = "NotificationsPopUp";
};

}  // namespace corvel
