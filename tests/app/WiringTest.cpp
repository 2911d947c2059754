/*
 * Launches the whole game and checks that its parts are joined up. The first test compares the
 * modules that began loading with those that reported ready, and then asks each listed port
 * whether an implementation is installed. The second opens one pop-up after another, lets the game
 * run for some seconds, and closes what is showing until nothing is left. Both work on static
 * state that the launch fills, so the launch has to come first.
 */
#include <functional>

#include "core/basic_tools/CookieLink.h"
#include "core/bootstrap/GameFlowLink.h"
#include "core/bootstrap/VortanController.h"
#include "core/image_dictionary/CorvelImageDictionary.h"
#include "engine/scene/Scenes.h"
#include "game/game_flow/ports/AdsPort.h"
#include "game/game_flow/ports/ChestPort.h"
#include "game/game_flow/ports/DailyGiftPort.h"
#include "game/game_flow/ports/NotificationsPort.h"
#include "game/game_flow/ports/QuestsPort.h"
#include "game/game_flow/ports/RatePort.h"
#include "game/game_flow/ports/RoulettePort.h"
#include "game/game_flow/ports/SpecialOfferPort.h"
#include "game/game_flow/ports/StreakPort.h"
#include "game/profile/FeatureUnlocks.h"
#include "game/profile/SocialEvents.h"
#include "game/profile/quests/QuestSource.h"
#include "game/session/PlayPort.h"
#include "play/VideoCoins.h"
#include "rewards/chest/ChestPopUp.h"
#include "sdk/ads/AdPresenter.h"
#include "sdk/share_sheet/ShareSheet.h"
#include "sdk/store/StorePresenter.h"
#include "tests/support/GameTest.h"
#include "ui/FlowPort.h"
#include "ui/ServicesPort.h"

namespace corvel {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

using Wiring = GameTest;

// A module that is added, renamed or dropped has to be changed in this list too, because the
// comparison is exact in both directions. A missing name fails as surely as an extra one, while
// the order of loading is left open.
TEST_F(Wiring, EveryModuleReportsReadyAndEverySeamIsFilled) {
    Launch();
    const std::vector<std::string> started = {"Accents Dictionary",
                                              "Ads",
                                              "Analytics",
                                              "Background Canvas",
                                              "Basic Tools",
                                              "CalendarGift",
                                              "CrashReports",
                                              "CurrencySystem",
                                              "DailyGift",
                                              "DebugConsole",
                                              "Experience System",
                                              "GameFlow: Data Load",
                                              "GameFlow: Start Game",
                                              "ImageDictionary",
                                              "Corvel Image Dictionary",
                                              "Level Reorder Dictionary",
                                              "Linker",
                                              "Localization",
                                              "Notifications",
                                              "Particles",
                                              "PopUps",
                                              "Quests",
                                              "Rate",
                                              "Remote Config",
                                              "ResolutionChecker",
                                              "RotatoryHint",
                                              "ScriptableBBDD",
                                              "ServiceCore",
                                              "Share",
                                              "SocialInit",
                                              "SoundSystem",
                                              "Store",
                                              "Streak",
                                              "TimeSystem",
                                              "Toast"};
    EXPECT_THAT(VortanController::LoadingVortans, UnorderedElementsAreArray(started));
    // The same list is used twice on purpose: a module that began to load but never reported is in
    // the first collection and not in this one, and the failure prints its name.
    EXPECT_THAT(VortanController::VortansReady, UnorderedElementsAreArray(started));
    // Nothing may be left that the loader still waits for.
    EXPECT_THAT(VortanController::RequiredVortans, IsEmpty());
    EXPECT_FALSE(Scenes::Find<VortanController>()) << "the loader removes itself once all have reported";

    // What a lower floor asks of a higher one is answered by the feature itself, not by the seam's defaults.
    const std::pair<const char*, bool> seams[] = {
        {"AdsPort", AdsPort::IsInstalled()},
        {"ChestPort", ChestPort::IsInstalled()},
        {"DailyGiftPort", DailyGiftPort::IsInstalled()},
        {"NotificationsPort", NotificationsPort::IsInstalled()},
        {"QuestsPort", QuestsPort::IsInstalled()},
        {"RatePort", RatePort::IsInstalled()},
        {"RoulettePort", RoulettePort::IsInstalled()},
        {"SpecialOfferPort", SpecialOfferPort::IsInstalled()},
        {"StreakPort", StreakPort::IsInstalled()},
        {"FlowPort", FlowPort::IsInstalled()},
        {"ServicesPort", ServicesPort::IsInstalled()},
        {"GameFlowLink", GameFlowLink::IsInstalled()},
        {"CookieLink", CookieLink::IsInstalled()},
        {"KeyTilePainter", KeyTilePainter::IsInstalled()},
        {"FeatureUnlocks", FeatureUnlocks::IsInstalled()},
        {"SocialEvents", SocialEvents::IsInstalled()},
        {"QuestSource", QuestSource::IsInstalled()},
        {"PlayPort", PlayPort::IsInstalled()},
        {"VideoCoins", VideoCoins::IsInstalled()},
        {"AdPresenter", sdk::AdPresenter::IsInstalled()},
        {"SharePresenter", sdk::SharePresenter::IsInstalled()},
        {"StorePresenter", sdk::StorePresenter::IsInstalled()},
    };
    // The answers were collected in the table beforehand, and a failed expectation does not end
    // the loop. One run therefore names all the seams that are empty, not just the first.
    for (const auto& [seam, installed] : seams) EXPECT_TRUE(installed) << seam;
}

// One launch serves all the screens, so each must leave nothing open behind it. Otherwise the next
// one would start with a pop-up already showing, and its own check for an empty list would suffer.
TEST_F(Wiring, EveryFeatureScreenOpensByItsAliasAndCloses) {
    Launch();
    // Wraps an alias in a function without opening anything yet, so that plain screens and those
    // that need data fit into one table. The pointer is captured by value, which keeps it valid
    // after this call has returned.
    const auto byAlias = [](const char* alias) { return [alias] { PopUp::ShowAdvancedPopUp(alias); }; };
    // Each row pairs the alias that must become active with the way to open it. The two are
    // separate because a screen may be opened through its own class and still has to appear under
    // its alias.
    const std::pair<const char*, std::function<void()>> screens[] = {
        {PopUp::QUEST_ADV_POPUP, byAlias(PopUp::QUEST_ADV_POPUP)},
        {PopUp::MARKET_ADV_POPUP, byAlias(PopUp::MARKET_ADV_POPUP)},
        {PopUp::SETTINGS_ADV_POPUP, byAlias(PopUp::SETTINGS_ADV_POPUP)},
        {PopUp::DAILYGIFT_ADV_POPUP, byAlias(PopUp::DAILYGIFT_ADV_POPUP)},
        {PopUp::CURRENCYADS_ADV_POPUP, byAlias(PopUp::CURRENCYADS_ADV_POPUP)},
        // The chest shows what it is given, and is opened with it.
        {PopUp::CHEST_ADV_POPUP, [] { ChestPopUp::SetChest_ThankYou({RewardData::GetCoinsRewards(5, 5)}); }},
        {PopUp::ROULETTE_ADV_POPUP, byAlias(PopUp::ROULETTE_ADV_POPUP)},
        {PopUp::STREAK_ADV_POPUP, byAlias(PopUp::STREAK_ADV_POPUP)},
        {PopUp::SPECIAL_OFFER_ADV_POPUP, byAlias(PopUp::SPECIAL_OFFER_ADV_POPUP)},
        {PopUp::WIN_ADV_POPUP, byAlias(PopUp::WIN_ADV_POPUP)},
        {PopUp::LEVEL_UP_ADV_POPUP, byAlias(PopUp::LEVEL_UP_ADV_POPUP)},
        {PopUp::HIDDEN_WORDS_ADV_POPUP, byAlias(PopUp::HIDDEN_WORDS_ADV_POPUP)},
        {PopUp::LEVELS_MENU_ADV_POPUP, byAlias(PopUp::LEVELS_MENU_ADV_POPUP)},
        {PopUp::WHATS_NEW_ADV_POPUP, byAlias(PopUp::WHATS_NEW_ADV_POPUP)},
        {PopUp::NEW_GAME_MODE_POPUP, byAlias(PopUp::NEW_GAME_MODE_POPUP)},
        {PopUp::NOTIFICATIONS_ADV_POPUP, byAlias(PopUp::NOTIFICATIONS_ADV_POPUP)},
    };
    for (const auto& [alias, open] : screens) {
        open();
        // Opening may take several frames, so the game runs for two seconds before the list of
        // active pop-ups is read.
        RunSeconds(2);
        // Contains is enough here, since other pop-ups may be showing beside the one asked for.
        EXPECT_THAT(PopUp::ActiveAliases(), Contains(alias));
        // Some open another as they close, as the shop does the free coins.
        for (int round = 0; round < 3 && PopUp::IsAdvancedPopUpActive(); ++round) {
            // Everything that is showing gets closed, not only the screen under test, so a
            // follow-up that opened by itself is dealt with in the next round. Three rounds are
            // the limit: a pop-up that keeps coming back makes the test fail below instead of
            // running for ever.
            for (const std::string& shown : PopUp::ActiveAliases()) PopUp::i()->AdvancedPopUps.At(shown)->ClosePopUp();
            // Closing takes time as well, and whatever opens next needs time to appear before the
            // loop condition looks again.
            RunSeconds(3);
        }
        // The alias in the message tells which screen left something open, as the same line checks
        // every row.
        EXPECT_THAT(PopUp::ActiveAliases(), IsEmpty()) << alias;
    }

    // The gift calendar's place opens to nothing, and holds nothing up.
    ASSERT_TRUE(PopUp::i()->AdvancedPopUps.Find(PopUp::CALENDARGIFT_ADV_POPUP));
    // The place is known to be registered from the assertion above. Without that, an unknown alias
    // could pass the check below just by showing nothing.
    PopUp::ShowAdvancedPopUp(PopUp::CALENDARGIFT_ADV_POPUP);
    RunSeconds(1);
    // This asks about any pop-up at all, which is stricter than looking for the calendar's alias:
    // nothing else may have opened in its stead.
    EXPECT_FALSE(PopUp::IsAnyPopUpActive());
}

}  // namespace
}  // namespace corvel
