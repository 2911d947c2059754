/*
 * Builds the roulette popup and the animation that leads through it. The stage holds the wheel,
 * the rays behind it, a title and three phases, of which at most one shows: the invitation to
 * spin, the wish during the spin and the offer after it. The animator's states switch the phases,
 * and its transitions wait for the flags that the popup sets. The wheel has to exist before the
 * phases, the shade and the animation, because they reach it through the popup.
 */
#include "rewards/chest/RewardPanel.h"
#include "rewards/roulette/Roulette.h"
#include "rewards/roulette/RoulettePopUp.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopUp.h"

namespace corvel {
namespace {

using kit::Center;

/// What the clips move.
struct Stage {
    Node& veil;
    Node& all;
    Node& title;
    Node& wheel;
    Node& rays;
    /// What stands by the wheel before, during and after the spin.
    Node& invitation;
    Node& wish;
    Node& offer;
    Shape& shade;
    ParticleEmitter& confetti;
};

/// Under the wheel, or beside it on a wide screen.
kit::Place ByTheWheel(Vec2 size, float y) {
    // `y` shifts the group in both layouts: 0 puts it at -630 under the wheel, or at -110 beside
    // it.
    return Center(size, {0, y - 630}).Wide(Center(size, {480, y - 110}));
}

/// A group that pops up when it is switched on, headed by one line.
Node& AddPhase(Node& parent, std::string name, const std::string& line, float lineY = 170) {
    Node& phase = kit::AddNode(parent, std::move(name), ByTheWheel({800, 480}, 0));
    kit::Arrive(phase);
    kit::AddHeadline(phase, line, 68, Center({760, 110}, {0, lineY}));
    return phase;
}

// Needs the popup's wheel, which is handed the button and its label here.
Node& AddInvitation(Node& parent, RoulettePopUp& popUp) {
    Node& phase = AddPhase(parent, "Invitation", "<ROULETTE_INVITATION>");
    const kit::TextButton spin =
        kit::AddButton(phase, "Spin", "<TOUCH_TO_SPIN>", kit::green, Center({620, 190}, {0, -30}));
    spin.button.OnClick.Add(&popUp, &RoulettePopUp::Spin);
    popUp.roulette->spinButton = spin.button;
    popUp.roulette->textBtn = spin.label;
    return phase;
}

Node& AddOffer(Node& parent, RoulettePopUp& popUp) {
    Node& phase = AddPhase(parent, "Offer", "<ROULETTE_OFFER>");
    popUp.rewardPanel = AddRewardPanel(phase, Center(rewardPanelSize, {0, -75}));
    return phase;
}

/// Lies on the slices, to dim all but the winner.
Shape& AddShade(const Roulette& wheel) {
    // It hangs beside the rotator and not inside it, so it stays still while the wheel turns, and
    // its gap can stay at the pointer.
    Shape& shade = kit::AddPanel(*wheel.Rotator->Parent(), kit::ink, Shape::round);
    shade.SetFillMode(FillMode::Anticlockwise);
    return shade;
}

void Celebrate(const Roulette& wheel, const Stage& stage) {
    const float slice = 1 / static_cast<float>(std::max<size_t>(wheel.SliceCount(), 1));
    stage.shade.SetFillAmount(1 - slice);
    stage.shade.GetNode().SetRotation(180 + slice * 180);
    stage.confetti.Play();
}

// Sets all three phases in each clip, so a state does not depend on the one before it. Null hides
// them all.
AnimationClip& ShowOnly(AnimationClip& clip, const Stage& stage, const Node* shown) {
    for (Node* phase : {&stage.invitation, &stage.wish, &stage.offer}) clip.Active(*phase, phase == shown);
    return clip;
}

void AddEntranceAndExit(Animator& animator, const Stage& stage) {
    AnimationClip& enter = ShowOnly(animator.AddState("enter", 0.5F), stage, nullptr);
    kit::Enter(enter, stage.veil, kit::Entrance::Fade);
    kit::Enter(enter, stage.all, kit::Entrance::Fade);
    kit::Enter(enter, stage.title, kit::Entrance::FromAbove, 0.15F);
    // Also undoes the last win on a new opening: the shade goes back to clear, and the rays grow
    // to 0.8, the scale from which "won" takes them on.
    enter.Scale(stage.wheel, 0.3F, 1, Ease::OutBack)
        .Rotate(stage.wheel, 70, 0, Ease::OutBack)
        .Scale(stage.rays, 0, 0.8F)
        .Alpha(stage.shade, 0, 0);

    AnimationClip& exit = animator.AddState("exit", kit::exitSeconds);
    kit::Exit(exit, stage.veil, kit::Entrance::Fade);
    kit::Exit(exit, stage.all, kit::Entrance::Fade);
}

Animator& AddAnimation(RoulettePopUp& popUp, const Stage& stage) {
    auto& animator = popUp.GetNode().Add<Animator>();
    AddEntranceAndExit(animator, stage);
    ShowOnly(animator.AddState("ready"), stage, &stage.invitation);
    ShowOnly(animator.AddState("spinning"), stage, &stage.wish);
    // The stage is captured by value, as the caller's is a temporary that is gone when the state
    // is entered. The copy refers to the same nodes.
    const Action celebrate = Bind(&popUp, [&popUp, stage] { Celebrate(*popUp.roulette, stage); });
    ShowOnly(animator.AddState("won", 0.4F), stage, &stage.offer)
        .Scale(stage.wheel, {{0, 1}, {0.14F, 1.05F, Ease::OutQuad}, {0.4F, 1, Ease::OutBack}})
        .Scale(stage.rays, 0.8F, 1, Ease::OutBack)
        .Alpha(stage.shade, 0, 0.5F)
        .OnEnter(celebrate);

    animator.AddTransition("enter", "ready").When("SpinButton").AtEnd();
    // An endless spin keeps the button, which stops it.
    animator.AddTransition("ready", "spinning").When("SpinButton", false);
    // Decided once, while building: a later change of InfiniteSpin does not alter the transitions.
    if (!popUp.roulette->InfiniteSpin) animator.AddTransition("ready", "spinning").When("Spin");
    animator.AddTransition("spinning", "won").When("RewardPanel");
    // A prize claimed without an offer leaves straight from "spinning", and any other leaves from
    // "won".
    for (const char* state : {"spinning", "won"}) animator.AddTransition(state, "exit").When("Open", false);
    return animator.StartIn("enter");
}

}  // namespace

RoulettePopUp& BuildRoulettePopUp(Node& parent) {
    const kit::ScreenCanvas screen = kit::AddCanvas(parent, PopUp::ROULETTE_ADV_POPUP, kit::layer::popUps);
    auto& popUp = screen.root.Add<RoulettePopUp>();
    Shape& veil = kit::AddVeil(screen.back);
    veil.SetColor(kit::deepVeil);
    Node& all = kit::AddNode(screen.content, "Stage");

    // Shared by the rays and the wheel, which keeps their centres together in both layouts.
    const auto atWheel = [](Vec2 size) { return Center(size, {0, 90}).Wide(Center(size, {-430, -14})); };
    Node& rays = kit::AddNode(all, "Rays", atWheel(rouletteSize * 2.0F));
    kit::AddRadiance(rays);
    const kit::BareButton wheel = kit::AddBareButton(all, "PrizeWheel", atWheel(rouletteSize));
    // The whole wheel can be touched, with the same effect as the spin button.
    wheel.button.OnClick.Add(&popUp, &RoulettePopUp::Spin);
    popUp.roulette = AddRoulette(wheel.body, kit::Fill());

    kit::Slab& title =
        kit::AddSlab(all, kit::violet, Center({760, 150}, {0, 715}).Wide(Center({760, 140}, {480, 290})));
    kit::AddLabel(title.Face(), "<ROULETTE_UNLOCK_NAME>", 80, kit::white, kit::Inset(32, 32, 12, 12));

    // The braces evaluate their items from left to right, so the phases, the shade and the
    // confetti are added in the order written.
    popUp.animator =
        AddAnimation(popUp, {veil.GetNode(), all, title.GetNode(), wheel.node, rays, AddInvitation(all, popUp),
                             AddPhase(all, "Wish", "<ROULETTE_WISH>", 60), AddOffer(all, popUp),
                             AddShade(*popUp.roulette), kit::AddConfetti(screen.content)});
    return popUp;
}

}  // namespace corvel
