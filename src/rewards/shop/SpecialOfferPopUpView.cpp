/*
 * Builds the special offer's nodes and wires them to the popup: two rows of three reward slates, a
 * sentence, the old price and the buy button. The build also settles behaviour: slates pop up in
 * the order in which they enter SlatesDic, so the top row has to be built first. The end of each
 * "enter" clip is what carries the opening chain forward. The button's label stays blank until an
 * opening writes the price into it.
 */
#include "rewards/shop/OldPrice.h"
#include "rewards/shop/SpecialOfferPopUp.h"
#include "rewards/shop/SpecialOfferPopUp_Animator_Controller.h"
#include "rewards/shop/SpecialOffer_Reward_Slate.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopUp.h"

namespace corvel {
namespace {

// Three slates and their gaps take 3 * 252 + 2 * 28 = 812 of a row's 820 units; two rows take 2 *
// 280 + 28 = 588 of the column's 600. A larger size or spacing has to be checked against both.
const Vec2 slateSize{252, 280};
constexpr float slateSpacing = 28;

SpecialOffer_Reward_Slate& AddSlate(Node& row, Color tint) {
    Node& node = kit::AddNode(row, "Reward", kit::Center(slateSize));
    auto& slate = node.Add<SpecialOffer_Reward_Slate>();
    slate.myCG = node.Add<OpacityGroup>();

    Node& mover = kit::AddNode(node, "Mover");
    slate.myAnimator = kit::DriveBy(kit::Arrive(mover), "active");
    slate.myAnimator->SetSpeed(1.6F);
    // This runs the callback given to Fire_Open_Anim. Without it the chain would stop at this
    // slate, and the buy button would never come in.
    slate.myAnimator->FindClip("enter")->OnEnd(Bind(&slate, &SpecialOffer_Reward_Slate::ANIMATOR_OPEN_ANIM_FINISHED));

    slate.NormalReward = kit::AddPanel(mover, tint, 40).GetNode();
    AddRewardFace(slate, *slate.NormalReward);
    return slate;
}

Node& AddSlateRow(SpecialOfferPopUp& popUp, Node& column, std::initializer_list<const char*> keys) {
    Node& row = kit::AddRow(column, slateSpacing, kit::Center({820, slateSize.y}));
    // The count is read before the new slate is stored, so the first slate gets tint 2 and the
    // sixth tint 7.
    for (const char* key : keys) popUp.SlatesDic.Set(key, AddSlate(row, kit::CardTint(popUp.SlatesDic.Count() + 2)));
    return row;
}

void AddBuyButton(SpecialOfferPopUp& popUp, Node& parent) {
    using Controller = SpecialOfferPopUp_Animator_Controller;
    Node& holder = kit::AddNode(parent, "Price", kit::Bottom({560, 250}, {0, 30}));
    popUp.OldPriceText = AddOldPrice(holder, 60, kit::Top({400, 80}));
    const kit::TextButton buy = kit::AddButton(holder, "Buy", "", kit::green, kit::Bottom({560, 160}));
    buy.button.OnClick.Add(&popUp, &SpecialOfferPopUp::Buy);
    popUp.NewPriceText = buy.label;

    auto& controller = holder.Add<Controller>();
    controller.ShineAnim.ShineImage = buy.slab.FaceShape();
    controller.myAnim = kit::DriveBy(kit::Arrive(holder), "active");
    // One handler starts the sweep of light, the other runs the callback that lets the player
    // close the screen.
    controller.myAnim->FindClip("enter")
        ->OnEnd(Bind(&controller, &Controller::ANIMATOR_PLAY_SHINE_ANIMATION))
        .OnEnd(Bind(&controller, &Controller::ANIMATOR_OPEN_FINISHED));
    popUp.BuyAnimator = controller;
}

}  // namespace

SpecialOfferPopUp& BuildSpecialOfferPopUp(Node& parent) {
    const kit::Sheet sheet =
        kit::AddSheet(parent, PopUp::SPECIAL_OFFER_ADV_POPUP, "<SPECIAL_OFFER>", {{920, 1260}, Vec2(1600, 800)});
    auto& popUp = sheet.root.Add<SpecialOfferPopUp>();
    popUp.AnimPanel = kit::AddAnimationPanel(sheet);
    sheet.close.OnClick.Add(&popUp, &SpecialOfferPopUp::ClosePopUp);

    // Stacked, the rewards and the pitch take 600 + 460 units of height. In the wide placement
    // they stand side by side and take 820 + 620 of width.
    Node& rewards =
        kit::AddColumn(sheet.body, slateSpacing, kit::Top({820, 600}, {0, 10}).Wide(kit::Left({820, 600}, {10, 0})));
    popUp.TopRow = AddSlateRow(popUp, rewards,
                               {RewardData::COINS_CURR_KEY, RewardData::BOOSTER_CURR_KEY, RewardData::BEES_CURR_KEY});
    popUp.BottomRow = AddSlateRow(
        popUp, rewards, {RewardData::HINTS_CURR_KEY, RewardData::BULLSEYE_CURR_KEY, RewardData::ROCKET_CURR_KEY});

    Node& pitch = kit::AddNode(sheet.body, "Pitch", kit::Bottom({780, 460}).Wide(kit::Right({620, 520}, {10, 0})));
    kit::AddSentence(pitch, "<SPECIAL_OFFER_TEXT>", kit::Inset(0, 0, 0, 296), 50, kit::ink);
    AddBuyButton(popUp, pitch);
    return popUp;
}

}  // namespace corvel
