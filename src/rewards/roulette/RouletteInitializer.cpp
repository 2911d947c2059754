/*
 * Lets the levels open the roulette popup through a port, without knowing the popup. Both of the
 * port's calls show the same advanced popup, and the one for a notification first leaves its
 * callback and a flag in the popup's static fields.
 */
#include "rewards/roulette/RouletteInitializer.h"

#include "game/game_flow/ports/RoulettePort.h"
#include "rewards/roulette/RoulettePopUp.h"
#include "ui/popups/PopUp.h"

namespace corvel {
namespace {

class RouletteLink : public RoulettePort {
public:
    void OpenAfterLevel() override { PopUp::ShowAdvancedPopUp(PopUp::ROULETTE_ADV_POPUP); }

    void OpenFromNotification(Action closed) override {
        // Set before the popup is shown, because a popup without a loot table closes while it is
        // still initializing, and closing uses both fields.
        RoulettePopUp::DoOnClose = std::move(closed);
        RoulettePopUp::ComeFromNotification = true;
        PopUp::ShowAdvancedPopUp(PopUp::ROULETTE_ADV_POPUP);
    }
};

}  // namespace

RouletteInitializer::RouletteInitializer()
    : VortanInitializer({.vortanName = "Roulette Tools",
                         .scriptingSymbols = {"V_ROU"},
                         .dependencies = {"Ads", "Analytics", "PopUps", "CurrencySystem", "Basic Tools", "Localization",
                                          "ImageDictionary"},
                         .needsInitialization = false}) {}

void InstallRoulettePort() {
    RoulettePort::InstallNew<RouletteLink>();
}

}  // namespace corvel
