/*
 * Builds the node tree of a full-screen placeholder ad and connects it to the
 * FullScreenPlaceholder on its root. The canvas, backdrop, poster and close button come first,
 * then a countdown if there is one to run. The component gets references to the nodes that change
 * later, and the close and skip buttons both call its Close. The close button must be stored
 * before AddCountdown runs, because that hides it.
 */
#include "app/ads/FullScreenPlaceholder.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/UIGradient.h"

namespace corvel {
namespace {

void AddPoster(Node& parent, std::string_view picture) {
    Node& poster =
        kit::AddNode(parent, "Poster", kit::Center({880, 1040}, {0, 20}).Wide(kit::Center({1400, 600}, {0, 10})));
    kit::Arrive(poster);
    Node& face = kit::AddSlab(poster, kit::cream, kit::Fill(), 0.07F).Face();

    Shape& frame = kit::AddPanel(face, kit::CardTint(0), 40,
                                 kit::Top({kit::full - 80, 560}, {0, 40}).Wide(kit::Left({520, 520}, {40, 0})));
    kit::AddPicture(frame.GetNode(), picture, kit::Center({380, 380}));

    // The words keep clear of the picture frame in both layouts. In the first, the frame ends at
    // 40 + 560 = 600 and the words start at 630; in the wide one it ends at 40 + 520 = 560 and
    // they start at 620.
    Node& words = kit::AddNode(face, "Words", kit::Inset(60, 60, 630, 50).Wide(kit::Inset(620, 60, 110, 110)));
    kit::AddLabel(words, "<AD_HEADLINE>", 68, kit::ink, kit::Area({0, 0.5F}, {1, 1}));
    kit::AddSentence(words, "<AD_EXPLANATION>", kit::Area({0, 0}, {1, 0.5F}), 44);
}

void AddCountdown(Node& parent, FullScreenPlaceholder& ad) {
    Node& strip =
        kit::AddNode(parent, "Countdown", kit::Center({880, 150}, {0, -660}).Wide(kit::Bottom({880, 150}, {0, 50})));
    ad.status = kit::AddLabel(strip, "<AD_REWARD_IN>", 52, kit::white, kit::Top({kit::full, 80}));
    ad.progress = kit::AddProgressBar(strip, kit::Bottom({kit::full, 48})).fill;

    const kit::TextButton skip =
        kit::AddButton(parent, "SkipAd", "<AD_SKIP>", kit::cream, kit::TopRight({460, 104}, {kit::margin, 54}));
    skip.button.OnClick.Add(&ad, &FullScreenPlaceholder::Close);
    ad.skipButton = skip.node;
    ad.closeButton->SetActive(false);
}

}  // namespace

FullScreenPlaceholder& BuildFullScreenPlaceholder(Node& parent, float countdownSeconds) {
    const kit::ScreenCanvas screen = kit::AddCanvas(parent, "FullScreenAd", kit::layer::fullScreenAd);
    auto& ad = screen.root.Add<FullScreenPlaceholder>();
    ad.countdownSeconds = countdownSeconds;
    kit::Arrive(screen.root, kit::Entrance::Fade);

    Shape& backdrop = kit::AddPanel(screen.back, kit::white, 0);
    backdrop.catchesHits = true;
    backdrop.GetNode().Add<UIGradient>(kit::violet.lip, kit::ink);

    // Zero or less means an ad without a reward: it shows the megaphone and can be closed from the
    // start. A countdown of 5 gives the clapper board, the progress bar and the skip button.
    const bool isRewarded = countdownSeconds > 0;
    kit::AddPill(screen.content, "<AD_MARK>", kit::violet.face, kit::TopLeft({280, 84}, {kit::margin, 64}), 44);
    AddPoster(screen.content, isRewarded ? "emoji/clapper-board" : "emoji/megaphone");

    const kit::IconButton close = kit::AddIconButton(screen.content, "CloseAd", "icon/x-bold", kit::pink,
                                                     kit::TopRight({124, 124}, {kit::margin, 44}));
    close.button.OnClick.Add(&ad, &FullScreenPlaceholder::Close);
    kit::Arrive(close.node);
    ad.closeButton = close.node;

    if (isRewarded) AddCountdown(screen.content, ad);
    return ad;
}

}  // namespace corvel
