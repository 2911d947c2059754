/*
 * Builds the new rank popup and hands it the nodes it will drive. Both inner views are made here,
 * one with drawers and one without, and PopUpNewLevel chooses between them when it opens. The
 * button and the popup's own timer end in the same ClosePopUp.
 */
#include "progression/unlocks/PopUpNewLevel.h"
#include "progression/unlocks/RankViews.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopUp.h"

namespace corvel {

PopUpNewLevel& BuildPopUpNewLevel(Node& parent) {
    using kit::Center;
    const kit::Overlay screen = kit::AddOverlay(parent, PopUp::LEVEL_UP_ADV_POPUP);
    auto& popUp = screen.root.Add<PopUpNewLevel>();
    popUp.AndroidBackClosable = true;

    Node& rays = kit::AddNode(screen.content, "Rays", Center({1400, 1400}));
    kit::AddRays(rays, kit::Fill());
    AddTileBanner(screen.content, "<NEW_RANK>", Center({1000, 170}, {0, 520}).Wide(Center({1300, 150}, {0, 400})));

    ParticleEmitter& confetti = kit::AddConfetti(screen.content);
    confetti.playsOnEnable = true;
    // Its particles start when the node is enabled, so it waits switched off until the popup turns
    // it on.
    confetti.GetNode().SetActive(false);
    popUp.endGameParticles = confetti.GetNode();

    // One place for both medals keeps the rank where it is whichever view is shown.
    const kit::Place medal = Center({680, 680}).Wide(Center({560, 560}));
    popUp.NoUnlock = kit::AddNode(screen.content, "NoUnlock").Add<PopUpNewLevel_Inner>();
    popUp.NoUnlock->RankText = AddRankMedal(popUp.NoUnlock->GetNode(), medal);
    auto& withUnlock = kit::AddNode(screen.content, "WithUnlock").Add<PopUpNewLevel_Inner_Unlock>();
    withUnlock.RankText = AddRankMedal(withUnlock.GetNode(), medal);
    AddDrawers(withUnlock, Center(drawerSize));
    popUp.WithUnlock = withUnlock;

    const kit::Place buttonPlace = Center({620, 170}, {0, -540}).Wide(Center({560, 150}, {0, -400}));
    const kit::TextButton next = kit::AddButton(screen.content, "Continue", "<CONTINUE>", kit::green, buttonPlace);
    next.button.OnClick.Add(&popUp, &PopUpNewLevel::ContinueLevelClicked);

    popUp.animator = screen.content.Add<Animator>();
    // The button starts 0.4 seconds into the 0.8 of the state, while the rays grow from nothing.
    kit::Enter(popUp.animator->AddState("Show", 0.8F), next.node, kit::Entrance::Pop, 0.4F).Scale(rays, 0, 1);
    return popUp;
}

}  // namespace corvel
