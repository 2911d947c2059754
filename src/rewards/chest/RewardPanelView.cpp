/*
 * Builds the two-button panel from kit widgets and hands each widget to the RewardPanel fields
 * that later drive it. AddRewardPanel adds the panel component first, because both button builders
 * write their parts into it and bind their clicks to it. Each finished button then gets an
 * appearance animator, which Entrance runs when the panel is switched on. The amount labels start
 * empty.
 */
#include "rewards/chest/DeactivateRouletteButtonsWithAnim.h"
#include "rewards/chest/RewardPanel.h"
#include "rewards/chest/VideoPieces.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

/// Brings the buttons in whenever the panel is switched on.
class Entrance : public DeactivateRouletteButtonsWithAnim {
protected:
    void OnEnable() override { SetActive(true); }
};

struct Amount {
    Image& picture;
    Text& text;
};

// Measured from the right edge, the text spans 30 to 142 and the picture 152 to 240. Captions
// beside an amount must therefore end more than 240 from that edge, hence the insets of 256 and
// 244 below.
Amount AddAmount(Node& face) {
    return {kit::AddPicture(face, "art/coins/pile", kit::Right({88, 88}, {152, 0})),
            kit::AddLabel(face, "", 60, kit::white, kit::Right({112, 100}, {30, 0}))};
}

Animator& AddAppearance(const kit::BareButton& button, const std::string& flag) {
    return kit::DriveBy(kit::Arrive(*button.node.Parent()), flag);
}

// Wraps the button in a node of its own, because AddAppearance animates the button's parent.
// Without the wrapper that parent would be the panel, which both buttons share.
kit::SlabButton AddChoice(Node& panel, std::string name, const kit::Tone& tone, const kit::Place& place) {
    return kit::AddSlabButton(kit::AddNode(panel, "Choice", place), std::move(name), tone, kit::Fill());
}

kit::SlabButton AddVideoButton(RewardPanel& panel) {
    const kit::SlabButton video = AddChoice(panel.GetNode(), "WatchVideo", kit::green, kit::Top({kit::full, 160}));
    Node& face = video.slab.Face();
    // The video icon and the spinner share one place, so that one can replace the other without
    // moving the caption.
    const kit::Place sign = kit::Left({84, 84}, {32, 0});
    panel.UINotLoading = kit::AddPicture(face, "icon/video", sign).GetNode();
    panel.UILoadingGO = AddSpinner(face, sign);
    panel.UILoadingGO->SetActive(false);
    kit::AddLabel(face, "<VIDEO_WATCH>", 60, kit::white, kit::Inset(136, 256, 16, 16));
    const Amount amount = AddAmount(face);
    panel.CurrencyImage_Rewarded = amount.picture;
    panel.RewardAmountText = amount.text;

    // Face and lip go in separate lists because each takes its own grey.
    panel.UI_To_greyout = {video.slab.FaceShape()};
    panel.UI_To_greyout_dark = {video.slab.LipShape()};
    panel.GreyColor = kit::locked.face;
    panel.GreyColor_Dark = kit::locked.lip;
    panel.RewardedButton = video.button;
    video.button.OnClick.Add(&panel, &RewardPanel::RewardButtonClicked);
    return video;
}

kit::SlabButton AddNormalButton(RewardPanel& panel, NormalChoice choice) {
    const bool claims = choice == NormalChoice::Claim;
    const kit::SlabButton normal = AddChoice(panel.GetNode(), claims ? "Claim" : "Decline",
                                             claims ? kit::blue : kit::pink, kit::Bottom({kit::full - 120, 130}));
    const auto addCaption = [](Node& parent, const char* key, float room) -> Node& {
        return kit::AddLabel(parent, key, 54, kit::white, kit::Inset(28, room, 12, 12)).GetNode();
    };
    Node& claim = kit::AddNode(normal.slab.Face(), "Amount");
    // A refusal has no amount beside its caption, so the caption gets the same margin of 28 on
    // both sides. CurrencyImage_Normal and NormalAmountText then stay unset.
    addCaption(claim, claims ? "<COLLECT>" : "<VIDEO_DECLINE>", claims ? 244 : 28);
    if (claims) {
        const Amount amount = AddAmount(claim);
        panel.CurrencyImage_Normal = amount.picture;
        panel.NormalAmountText = amount.text;
    }
    panel.Normal_Claim_GO = claim;
    panel.Normal_Continue_GO = addCaption(normal.slab.Face(), "<CONTINUE>", 28);
    // Both captions lie on the same face, so one of them must be off. The panel starts with the
    // claim.
    panel.Normal_Continue_GO->SetActive(false);
    panel.NormalButton = normal.button;
    normal.button.OnClick.Add(&panel, &RewardPanel::NormalClicked);
    return normal;
}

}  // namespace

RewardPanel& AddRewardPanel(Node& parent, const kit::Place& place, NormalChoice choice) {
    Node& node = kit::AddNode(parent, "RewardPanel", place);
    auto& panel = node.Add<RewardPanel>();
    panel.OnVideoError.Add(ExplainMissingVideo);

    auto& entrance = node.Add<Entrance>();
    entrance.wait = 0.2F;
    // Both animators are driven by the flag named in the entrance's animationBool, so the entrance
    // must exist before the buttons get theirs.
    entrance.RewardedAnimator = AddAppearance(AddVideoButton(panel), entrance.animationBool);
    entrance.NormalAnimator = AddAppearance(AddNormalButton(panel, choice), entrance.animationBool);
    return panel;
}

}  // namespace corvel
