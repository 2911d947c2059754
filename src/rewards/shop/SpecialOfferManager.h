#pragma once

#include <functional>

namespace corvel {

/// Decides when the special offer is due, and opens it. No level has its check in its list at present.
class SpecialOfferManager {
public:
    SpecialOfferManager() = delete;

    /// Opens the offer if it is due. `OnShowFinished` gets true once it has been shown and closed; false at once when
    /// it was not due, or had nothing to sell.
    static bool ShowSpecialOffer(int levelID, int coins, bool isMarketCheck, std::function<void(bool)> OnShowFinished);

    /// Whether it is due. Asking counts towards the next showing, and a yes starts the count again.
    static bool SpecialOfferCheck(int levelID, int coins, bool isMarketCheck);
    static bool SpecialOffer_MinLevelIDCheck(int levelID);
    static bool SpecialOffer_BoughtCheck();
    static bool SpecialOffer_CoinsCheck(int coins);
    static bool SpecialOffer_FrecuencyCheck(bool othersChecksOk, bool avoidAdding);

    /// The profile's counters: checks since the offer last showed, and purchases of it.
    static int& NotShownCounter();
    static int& BoughtTimes();

private:
    static void SpecialOfferClosed_listener(bool shown);

    static inline std::function<void(bool)> currentCallback;
};

}  // namespace corvel
