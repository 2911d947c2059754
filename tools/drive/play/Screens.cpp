#include <string>

#include "game/profile/Profile.h"
#include "tools/drive/play/Player.h"
#include "ui/popups/PopUp.h"

namespace corvel::drive {
namespace {

/// Opens the tile of the player's rank and plays what it has selected. If that tile is not at hand, the menu knows
/// which level is next.
void CrossMap(Player& player) {
    Player::Tapping({"Play", "Tile" + std::to_string(Profile::instance()->CurrentRank()), "Back"})(player);
}

}  // namespace

void TeachScreens(Player& player) {
    player.OnSight("CloseAd");
    player.OnScene("Menu", Player::Tapping({"Start", "Play"}));
    player.OnScene("LevelsMenu", CrossMap);
    player.OnPopup("Rate", Player::Tapping({"No"}));
    player.OnPopup("TestPurchase", Player::Tapping({"No"}));
    player.OnPopup(PopUp::CHEST_ADV_POPUP, Player::Tapping({"Collect", "OpenChest"}));
    player.OnPopup(PopUp::ROULETTE_ADV_POPUP, Player::Tapping({"Claim", "Spin"}));
    player.OnPopup(PopUp::STREAK_ADV_POPUP, Player::Tapping({"Play"}));
}

}  // namespace corvel::drive
