/*
 * Builds the reward screen: a prize picture, the amount and one button that claims it. The title
 * and amount stay empty until `InitData` sets them.
 */
#include "ui/kit/Kit.h"
#include "ui/popups/NotificationsPopUp.h"
#include "ui/widgets/FadePopUp.h"

namespace corvel {

NotificationsPopUp& BuildNotificationsPopUp(Node& parent) {
    const kit::Sheet sheet = kit::AddSheet(parent, "NotificationsPopUp", "", {{860, 1000}, Vec2(1240, 660)});
    // With the corner button hidden, the claim button is the way out that this builder connects.
    sheet.close.GetNode().SetActive(false);
    auto& screen = sheet.root.Add<NotificationsPopUp>();
    screen.titleText = sheet.title;

    // The fader has the opacity to itself.
    kit::Enter(sheet.animator.AddState("enter", kit::enterSeconds), sheet.panel);
    screen._fadePopUp = sheet.root.Add<FadePopUp>();
    screen._fadePopUp->myCG = sheet.group;

    Node& prize =
        kit::AddNode(sheet.body, "Prize", kit::Top({480, 480}, {0, -10}).Wide(kit::Left({480, 480}, {30, 10})));
    kit::AddRays(prize, kit::Fill());
    // The coins take off from the middle of the pile.
    screen.coinTransform = kit::AddPicture(prize, "art/coins/pile", kit::Fill(80)).GetNode();

    // In the tall layout the amount starts at 200, above the claim button, which ends at 16 + 150
    // = 166.
    const kit::Place amount = kit::Bottom({520, 160}, {0, 200}).Wide(kit::TopRight({520, 200}, {50, 50}));
    screen.rewardText = kit::AddLabel(sheet.body, "", 130, kit::ink, amount);
    const kit::Place claim = kit::Bottom({520, 150}, {0, 16}).Wide(kit::BottomRight({520, 150}, {50, 50}));
    kit::AddButton(sheet.body, "Claim", "<COLLECT>", kit::green, claim)
        .button.OnClick.Add(&screen, &NotificationsPopUp::ClaimReward);
    return screen;
}

}  // namespace corvel
