/*
 * Turns a menu tile into the gift button: the tile's own label serves as the ready text and gives
 * way to an added countdown pill while the player waits.
 */
#include "rewards/daily_gift/DailyGiftUI.h"
#include "ui/kit/Kit.h"

namespace corvel {

DailyGiftUI& AddDailyGiftUI(const kit::PictureButton& tile) {
    auto& gift = tile.node.Add<DailyGiftUI>();
    tile.button.OnClick.Add(&gift, &DailyGiftUI::GetGift);
    Node& face = tile.slab.Face();
    gift.GiftReadyButton = kit::AddBadge(face, "!").node;
    gift.GiftReadyText = tile.label.GetNode();

    const kit::Pill wait = kit::AddPill(face, "", kit::ink, kit::Bottom({kit::full - 24, 52}, {0, 14}), 36);
    wait.label.GetNode().SetName("GiftTimer");
    gift.GiftNotReadyText = wait.node;
    gift.TimerText = wait.label;
    return gift;
}

}  // namespace corvel
