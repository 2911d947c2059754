/*
 * Builds the coin offer on a standard sheet, with the prize picture, a sentence and a reward
 * panel, and hands the parts to `CurrencyAdsPopUp`. Each place has a second version for wide
 * screens.
 */
#include "rewards/chest/CurrencyAdsPopUp.h"
#include "rewards/chest/RewardPanel.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopUp.h"

namespace corvel {

CurrencyAdsPopUp& BuildCurrencyAdsPopUp(Node& parent) {
    const kit::Sheet sheet = kit::AddSheet(parent, PopUp::CURRENCYADS_ADV_POPUP, "", {{920, 1160}, Vec2(1440, 740)});
    auto& popUp = sheet.root.Add<CurrencyAdsPopUp>();
    popUp.AndroidBackClosable = true;
    popUp.AnimPanel = kit::AddAnimationPanel(sheet);
    popUp.TitleText = sheet.title;
    sheet.close.OnClick.Add(&popUp, &CurrencyAdsPopUp::ClosePopUp);

    const kit::Place prizePlace = kit::Top({420, 420}).Wide(kit::Left({520, 520}, {30, 0}));
    Node& prize = kit::AddPanel(sheet.body, kit::CardTint(2), Shape::round, prizePlace).GetNode();
    kit::AddRays(prize, kit::Fill());
    kit::AddPicture(prize, "art/coins/heap", kit::Area(Vec2(0.14F), Vec2(0.86F)));
    kit::AddSentence(sheet.body, "<VIDEO_OFFER_TEXT>", kit::Inset(30, 30, 440, 380).Wide(kit::Inset(610, 10, 0, 380)),
                     50, kit::ink);

    const kit::Place panelPlace =
        kit::Bottom(rewardPanelSize, {0, 20}).Wide(kit::BottomRight(rewardPanelSize, {20, 20}));
    RewardPanel& panel = AddRewardPanel(sheet.body, panelPlace, NormalChoice::Refusal);
    // The panel switches this button together with its own, so the sheet's close button is off
    // while a video is being fetched.
    panel.BackPopUpButton = sheet.close;
    // Reported when a video is requested, whether or not it is watched to the end.
    panel.OnRewardedClicked.Add(CurrencyAdsPopUp::FireAnalytics);
    popUp.rewardPanel = panel;
    return popUp;
}

}  // namespace corvel
