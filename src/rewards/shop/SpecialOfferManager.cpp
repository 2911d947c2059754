/*
 * Decides whether the special offer is due, and shows it. ShowSpecialOffer runs the checks; if one
 * fails it reports false at once, otherwise it keeps the callback until the pop-up closes and then
 * reports what the pop-up says. The counter of checks without an offer and the number of purchases
 * live in the profile.
 */
#include "rewards/shop/SpecialOfferManager.h"

#include "core/remote_config/RemoteConfigManager.h"
#include "game/profile/Profile.h"
#include "rewards/shop/SpecialOfferPopUp.h"
#include "ui/popups/PopUp.h"

namespace corvel {
namespace {

const SpecialOfferRemoteConfigModel& Rules() {
    return *RemoteConfigManager::SpecialOfferSettings();
}

}  // namespace

bool SpecialOfferManager::ShowSpecialOffer(int levelID, int coins, bool isMarketCheck,
                                           std::function<void(bool)> OnShowFinished) {
    if (!SpecialOfferCheck(levelID, coins, isMarketCheck)) {
        Call(OnShowFinished, false);
        return false;
    }
    currentCallback = std::move(OnShowFinished);
    SpecialOfferPopUp::OnPopUpClosed.Add(SpecialOfferClosed_listener);
    PopUp::ShowAdvancedPopUp(PopUp::SPECIAL_OFFER_ADV_POPUP);
    return true;
}

void SpecialOfferManager::SpecialOfferClosed_listener(bool shown) {
    // The callback is taken out before it is called, so one that shows another offer can store its
    // own without losing it.
    Call(std::exchange(currentCallback, nullptr), shown);
}

// The order matters, since the frequency check also counts. A level too low or a reached purchase
// limit stops before it and counts nothing; too many coins or the wrong place still count. With a
// frequency of 3, the third counted check can show the offer and sets the counter back to 0.
bool SpecialOfferManager::SpecialOfferCheck(int levelID, int coins, bool isMarketCheck) {
    const bool isDue = SpecialOffer_MinLevelIDCheck(levelID) && SpecialOffer_BoughtCheck() &&
                       SpecialOffer_FrecuencyCheck(SpecialOffer_CoinsCheck(coins), isMarketCheck) &&
                       isMarketCheck == (Rules().SPECIAL_OFFER_PLACE > 0);
    if (isDue) NotShownCounter() = 0;
    return isDue;
}

bool SpecialOfferManager::SpecialOffer_MinLevelIDCheck(int levelID) {
    // A level of 0 or less skips the minimum.
    return levelID <= 0 || levelID >= Rules().THRLVL_SPECIAL_OFFER;
}

bool SpecialOfferManager::SpecialOffer_BoughtCheck() {
    const int limit = Rules().SPECIAL_OFFER_MAX_BOUGHT_TIMES;
    return limit <= 0 || BoughtTimes() < limit;
}

bool SpecialOfferManager::SpecialOffer_CoinsCheck(int coins) {
    const int limit = Rules().SPECIAL_OFFER_MAX_COINS;
    // A negative limit means none, while 0 asks for an empty purse.
    return limit < 0 || coins <= limit;
}

bool SpecialOfferManager::SpecialOffer_FrecuencyCheck(bool othersChecksOk, bool avoidAdding) {
    // Checks from the market read the counter without raising it.
    if (!avoidAdding) ++NotShownCounter();
    return othersChecksOk && NotShownCounter() >= Rules().SPECIAL_OFFER_LEVEL_FRECUENCY;
}

int& SpecialOfferManager::NotShownCounter() {
    return Profile::instance()->SpecialOffer_NotShownCounter;
}

int& SpecialOfferManager::BoughtTimes() {
    return Profile::instance()->SpecialOffer_BoughtTimes;
}

}  // namespace corvel
