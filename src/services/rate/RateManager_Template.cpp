/*
 * Decides whether a level should ask for a rating, and acts on the answer. CheckRatePopup weighs
 * the settings, the stored answer, the session and the remote list of levels before it opens the
 * message box. TakeAnswer handles the response before the caller's callback runs.
 */
#include "services/rate/RateManager_Template.h"

#include <algorithm>

#include "core/remote_config/RemoteConfigManager.h"
#include "services/analytics/Analytics.h"
#include "services/linker/Linker_Template.h"
#include "ui/popups/PopUp.h"

namespace corvel {

void RateManager_Template::Initialize(std::shared_ptr<RateSettings> asset) {
    settings = std::move(asset);
    if (IsInstance()) RatePort::Install(*this);
}

bool RateManager_Template::CheckRatePopup(bool ShowPopUp, Action callback) {
    const bool mayAsk = settings && !RatePopUpSeen() && !NewSession();
    if (mayAsk && !ShowPopUp) return IsLevelListed();
    if (!mayAsk || RatePopUpOnThisLevel() || !IsLevelListed()) {
        Call(callback);
        return false;
    }
    // Set before the box opens, so another check in the same level does not open a second one.
    SetRatePopUpOnThisLevel(true);
    PopUp::ShowPopUp(FirstPopUp_PresetAlias(),
                     Bind(this, [this, callback = std::move(callback)](PopUpResponse answer, float /*closingTime*/) {
                         TakeAnswer(answer);
                         Call(callback);
                     }));
    return true;
}

std::vector<int> RateManager_Template::LevelsToShowRatePopUp() const {
    const auto gamePlay = RemoteConfigManager::GamePlaySettings();
    // Without remote settings the list is empty, so no level asks.
    return gamePlay ? gamePlay->RATE_LEVELS : std::vector<int>();
}

bool RateManager_Template::IsLevelListed() const {
    return std::ranges::count(LevelsToShowRatePopUp(), CurrentLevelID()) > 0;
}

void RateManager_Template::TakeAnswer(PopUpResponse answer) {
    switch (answer) {
        case PopUpResponse::Yes:
            Analytics::FireAnalyticRateYes();
            SetRatePopUpSeen(true);
            if (const auto linker = Linker_Template::i()) linker->OPEN_MARKET_LINK();
            break;
        case PopUpResponse::No:
            Analytics::FireAnalyticRateNo();
            SetRatePopUpSeen(true);
            break;
        // Leaving without an answer does not mark the prompt as answered. With levels 5 and 10
        // listed, an exit at 5 allows the question at 10, while a no at 5 ends it.
        default: Analytics::FireAnalyticRateExit();
    }
}

}  // namespace corvel
