/*
 * Builds the ad test scene: background, back button, headline, three ad cards and a console.
 * TestAds sits on the canvas root, and the cards and console store in it the labels and nodes that
 * it later updates. Its refreshes use those references unchecked, so all of them must be set
 * before its first frame. Buttons call straight into TestAds or AdTesterMenuButton.
 */
#include "debug/ad_test/AdTesterMenuButton.h"
#include "debug/ad_test/TestAds.h"
#include "engine/layout/ContentSizeFitter.h"
#include "rewards/chest/VideoPieces.h"
#include "ui/FlowPort.h"
#include "ui/background/BackgroundCanvas.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

constexpr float barHeight = 190;
// From the top of one card to the next. Cards begin at 190, 440 and 690, and each is 230 high,
// which leaves a gap of 20.
constexpr float cardPitch = 250;
constexpr float cardWidthWhenWide = 920;
constexpr float bottomGap = kit::bannerHeight + 20;

/// The name and status of one kind of ad, over its buttons. Loading and showing take turns in one place.
struct Card {
    // References only, so a Card can be a short-lived local: the button handlers are bound to the
    // TestAds component and not to the card.
    Node& node;
    Text& status;
    TestAds& ads;

    kit::TextButton AddButton(const char* name, const char* text, const kit::Tone& tone, bool right,
                              void (TestAds::*handler)()) const {
        // The left button spans 0.01 to 0.50 of the card's width and the right one 0.50 to 0.99.
        // Both stop at 0.64 of the height, which leaves the rest to the title and status.
        const float left = right ? 0.5F : 0.01F;
        const kit::Place place = kit::Area({left, 0.04F}, {left + 0.49F, 0.64F}, 16);
        const kit::TextButton button = kit::AddButton(node, name, text, tone, place);
        button.button.OnClick.Add(&ads, handler);
        return button;
    }
    Node& AddLoad(void (TestAds::*handler)()) const {
        return AddButton("Load", "<AD_TEST_LOAD>", kit::blue, false, handler).node;
    }
    // Takes the same place as the load button. Status::ShowOn decides which of the two is active.
    Node& AddShow(void (TestAds::*handler)()) const {
        return AddButton("Show", "<AD_TEST_SHOW>", kit::green, false, handler).node;
    }
    Node& AddLoadShow(void (TestAds::*handler)()) const {
        return AddButton("LoadShow", "<AD_TEST_LOAD_SHOW>", kit::violet, true, handler).node;
    }
};

Card AddCard(Node& content, TestAds& ads, const char* name, const char* title, float index) {
    const float top = barHeight + index * cardPitch;
    const float height = cardPitch - 20;
    // The first place spans the width between the margins. The one given to Wide has a fixed width
    // at the left margin, so the console fits beside the cards.
    const kit::Place place = kit::Top({kit::full - 2 * kit::margin, height}, {0, top})
                                 .Wide(kit::TopLeft({cardWidthWhenWide, height}, {kit::margin, top}));
    Node& node = kit::AddPanel(content, kit::ink, 44, place).GetNode();
    node.SetName(name);
    kit::AddLabel(node, title, 48, kit::white, kit::TopLeft({480, 70}, {36, 14})).SetAlignment(Alignment::MiddleLeft);
    // Starts empty, and gets its text and colour from the first refresh.
    Text& status = kit::AddLabel(node, "", 48, kit::white, kit::TopRight({340, 70}, {36, 14}));
    status.SetAlignment(Alignment::MiddleRight);
    status.GetNode().SetName("Status");
    return {node, status, ads};
}

void AddCards(Node& content, TestAds& ads) {
    const Card banner = AddCard(content, ads, "Banner", "<AD_TEST_BANNER>", 0);
    ads.BannerStatus = banner.status;
    ads.Banner_LoadAd_Button = banner.AddLoad(&TestAds::Banner_LoadAd);
    // Built with AddButton and not AddShow, because Banner_Show changes the text and so needs the
    // label as well as the node. The plain "Show" matches the word that it sets later.
    const kit::TextButton showHide = banner.AddButton("Show", "Show", kit::green, false, &TestAds::Banner_Show);
    ads.Banner_Show_Button = showHide.node;
    ads.ShowHideBannerText = showHide.label;

    const Card interstitial = AddCard(content, ads, "Interstitial", "<AD_TEST_INTERSTITIAL>", 1);
    ads.InterstitialStatus = interstitial.status;
    ads.Interstitial_LoadAd_Button = interstitial.AddLoad(&TestAds::Interstitial_LoadAd);
    ads.Interstitial_Show_Button = interstitial.AddShow(&TestAds::Interstitial_Show);
    ads.Interstitial_LoadShowAd_Button = interstitial.AddLoadShow(&TestAds::Interstitial_LoadShow);

    const Card rewarded = AddCard(content, ads, "Rewarded", "<AD_TEST_REWARDED>", 2);
    ads.RewardedStatus = rewarded.status;
    ads.Rewarded_LoadAd_Button = rewarded.AddLoad(&TestAds::Rewarded_LoadAd);
    ads.Rewarded_Show_Button = rewarded.AddShow(&TestAds::Rewarded_Show);
    ads.Rewarded_LoadShowAd_Button = rewarded.AddLoadShow(&TestAds::Rewarded_LoadShow);
    // The centre of the left button place: (0.01 + 0.50) / 2 is 0.255 and (0.04 + 0.64) / 2 is
    // 0.34. The spinner thus stands where both buttons are hidden during a load.
    ads.Rewarded_LoadingVisuals = AddSpinner(rewarded.node, kit::At({0.255F, 0.34F}, {96, 96}));
    // Hidden until OnRewardedStartedLoading switches it on.
    ads.Rewarded_LoadingVisuals->SetActive(false);
}

Text& AddConsole(Node& content) {
    // Normally below the three cards, from 190 + 3 * 250 = 940 down. In the wide layout it starts
    // at the height of the first card, 20 to the right of the cards.
    const kit::Place place =
        kit::Inset(kit::margin, kit::margin, barHeight + 3 * cardPitch, bottomGap)
            .Wide(kit::Inset(kit::margin + cardWidthWhenWide + 20, kit::margin, barHeight, bottomGap));
    Node& panel = kit::AddPanel(content, kit::cream.face, 44, place).GetNode();
    Node& list = kit::AddScrollList(panel, "", kit::Inset(36, 36, 20, 20)).content;
    Text& console = kit::AddSentence(list, "", kit::Top({kit::full, 50}), 36, kit::ink);
    console.SetAlignment(Alignment::UpperLeft);
    console.GetNode().SetName("Console");
    // The height follows the text, so the list can scroll as lines are added; the width is left to
    // the place.
    console.GetNode().Add<ContentSizeFitter>(SizeFit::Unconstrained, SizeFit::Preferred);
    return console;
}

}  // namespace

void BuildAdTestScene(Node& scene) {
    BuildBackground(scene);
    const kit::ScreenCanvas screen = kit::AddCanvas(scene, "AdTest");
    auto& ads = screen.root.Add<TestAds>();
    auto& exit = screen.root.Add<AdTesterMenuButton>();

    kit::AddIconButton(screen.content, "Back", "icon/arrow-left-bold", kit::cream,
                       kit::TopLeft({124, 124}, {kit::margin, 36}))
        .button.OnClick.Add(&exit, &AdTesterMenuButton::BackToMenu);
    // Ignored while a popup is open. Unlike the button on the screen, which changes scene with
    // LoadingMode::ASync, this way goes through GoToMenu and uses LoadingMode::LoadingScreen.
    FlowPort::OnAndroidBackButtonPress.Add(&ads, [&ads](bool isPopUpOpen) {
        if (!isPopUpOpen) ads.GoToMenu();
    });
    kit::AddHeadline(screen.content, "<AD_TEST>", 76, kit::Top({700, 124}, {0, 36}));

    AddCards(screen.content, ads);
    ads.console = AddConsole(screen.content);
}

}  // namespace corvel
