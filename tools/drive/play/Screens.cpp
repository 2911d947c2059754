#include "tools/drive/play/Player.h"
#include "ui/popups/PopUp.h"

namespace corvel::drive {

void TeachScreens(Player& player) {
    player.OnSight("CloseAd");
    player.OnScene("Menu", Player::Tapping({"Start", "Play"}));
    player.OnPopup(PopUp::CHEST_ADV_POPUP, Player::Tapping({"Collect", "OpenChest"}));
    player.OnPopup(PopUp::STREAK_ADV_POPUP, Player::Tapping({"Play"}));
}

}  // namespace corvel::drive
