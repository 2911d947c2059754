/*
 * Builds the chest screen in code: layouts of reward cards, the chest with its rays and sparkles,
 * the title, two buttons, and the animator that runs the show. The animator goes from "enter" to
 * "waiting" or directly to "opening", then to "opened" and "exit". Its clips call back into
 * `ChestPopUp` at set times, while the pop-up steers them only through the flags "Open" and
 * "Instant". Nodes are built first and the animator last, because the clips hold references to the
 * nodes they move.
 */
#include "rewards/chest/ChestPopUp.h"
#include "rewards/chest/PopUpReward_Slate.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

using kit::Center;

// Also the unit in which the layouts below count their positions.
const Vec2 cardSize{270, 300};
/// When the lid flies open, in the clip "opening".
constexpr float burstTime = 0.42F;

/// The card leaps out of the chest whenever it is switched on.
void AddLeap(Node& card, Node& chest, float delay) {
    constexpr float flight = 0.45F;
    auto& animator = card.Add<Animator>();
    // The curve tells how much of the way back to the chest is left: 1 puts the card on the chest,
    // 0 in its own place. `OutBack` carries it slightly past its place before it settles.
    const Curve way{{delay, 1}, {delay + flight, 0, Ease::OutBack}};
    const auto fly = [&card, &chest](float left) {
        card.SetLocalPosition(card.Parent()->FromWorld(chest.WorldPosition()) * left);
    };
    // The clip covers the delay as well as the flight. The third card, with a delay of 0.16, lands
    // at 0.61 seconds. Until its delay is over, its scale of 0 keeps it out of sight.
    animator.AddState("leap", delay + flight)
        .Value(Bind(&chest, fly), way)
        .Scale(card, {{delay, 0}, {delay + flight, 1, Ease::OutBack}})
        .Rotate(card, {{delay, -25}, {delay + flight, 0, Ease::OutBack}});
    animator.StartIn("leap");
}

PopUpReward_Slate& AddSlate(Node& parent, Node& chest, Vec2 position, size_t index) {
    Node& node = kit::AddNode(parent, "Reward", Center(cardSize, position));
    auto& slate = node.Add<PopUpReward_Slate>();
    slate.myCG = node.Add<OpacityGroup>();
    Node& card = kit::AddNode(node, "Card");
    // The slate switches this inner card off when it gets ready and on at the reveal, and that
    // switch starts the leap. The outer node only says whether the slot is in use.
    slate.NormalReward = card;
    AddLeap(card, chest, 0.08F * static_cast<float>(index));

    Node& face = kit::AddSlab(card, kit::cream, kit::Fill(), kit::corners::card).Face();
    Node& tint = kit::AddPanel(face, kit::CardTint(index + 2), 24, kit::Fill(12)).GetNode();
    AddRewardFace(slate, tint);
    node.SetActive(false);
    return slate;
}

/// Positions are counted in cards from the middle.
ChestPopUp::Slates AddLayout(Node& parent, Node& chest, float scale, const std::vector<Vec2>& positions) {
    Node& layout = kit::AddNode(parent, "Layout").SetScale(scale);
    ChestPopUp::Slates slates;
    for (const Vec2 position : positions) {
        // One step is a card plus its gap, 300 by 340. Positions -0.5 and 0.5 therefore put two
        // cards at -150 and 150, with 30 units between them. The number of slates so far serves as
        // the index, which staggers the leaps.
        slates.emplace_back(AddSlate(layout, chest, position * (cardSize + Vec2(30, 40)), slates.size()));
    }
    return slates;
}

void AddLayouts(ChestPopUp& popUp, Node& parent, Node& chest) {
    popUp.Q1_Slates = AddLayout(parent, chest, 1.5F, {{0, 0}});
    popUp.Q2_Slates = AddLayout(parent, chest, 1.3F, {{-0.5F, 0}, {0.5F, 0}});
    // The first slot is for the coins, which `MoveCoinsToFront` puts there. Its card is enlarged
    // once more, to 1.2 times 1.2, or 1.44 in all. The second card stands at 0.62 to make room: in
    // layout units the first ends at 12 and the second begins at 51, while at 0.5 it would begin
    // at 15.
    popUp.Q2v_Slates = AddLayout(parent, chest, 1.2F, {{-0.5F, 0}, {0.62F, 0}});
    popUp.Q2v_Slates.front()->GetNode().SetScale(1.2F);
    popUp.Q3_Slates = AddLayout(parent, chest, 1.05F, {{-1, 0}, {0, 0}, {1, 0}});
    popUp.Q4_Slates = AddLayout(parent, chest, 0.85F, {{-0.5F, 0.5F}, {0.5F, 0.5F}, {-0.5F, -0.5F}, {0.5F, -0.5F}});
    popUp.Q5_Slates =
        AddLayout(parent, chest, 0.85F, {{-1, 0.5F}, {0, 0.5F}, {1, 0.5F}, {-0.5F, -0.5F}, {0.5F, -0.5F}});
}

/// What the clips move.
struct Stage {
    Node& root;
    Node& title;
    Node& chest;
    Node& rays;
    Node& open;
    Node& collect;
    ParticleEmitter& sparkles;
};

void AddEntrance(Animator& animator, ChestPopUp& popUp, const Stage& stage) {
    AnimationClip& enter = animator.AddState("enter", 0.45F);
    kit::Enter(enter, stage.root, kit::Entrance::Fade);
    kit::Enter(enter, stage.title, kit::Entrance::FromAbove);
    // The chest drops in from 420 units above. Both buttons are switched off here, because an
    // earlier showing leaves "Collect" on.
    enter.Nudge(stage.chest, {{0, {0, 420}}, {0.45F, {0, 0}, Ease::OutBounce}})
        .Scale(stage.rays, 0, 0.6F)
        .Active(stage.open, false)
        .Active(stage.collect, false)
        .Event(0.3F, Bind(&popUp, &ChestPopUp::ANIMATOR_PlayTopShine));

    // The wobble is over at 0.86, just before the shine crosses the chest at 0.9. The clip repeats
    // until "Open" is set.
    animator.AddState("waiting", 1.8F)
        .Rotate(stage.chest, {{0.3F, 0}, {0.4F, 5}, {0.52F, -5}, {0.64F, 4}, {0.76F, -2}, {0.86F, 0}})
        .Active(stage.open, true)
        .OnEnter(Bind(&popUp, &ChestPopUp::ANIMATOR_SETCLICKABLE))
        .Event(0.9F, Bind(&popUp, &ChestPopUp::ANIMATOR_PlayChestShine))
        .Loop();
}

void AddOpening(Animator& animator, ChestPopUp& popUp, const Stage& stage) {
    // The chest is squashed flat just before the burst and stretched just after it, and the sound
    // starts a tenth of a second early. At the burst, `ANIMATOR_ShowRewards` hides both chest
    // pictures and `Animator_ShowFinalChestAnimation` brings the open one back. Keep them in that
    // order, or the chest ends up invisible.
    animator.AddState("opening", 0.95F)
        .Squash(stage.chest, {{0, {1, 1}},
                              {burstTime - 0.06F, {1.14F, 0.82F}, Ease::OutQuad},
                              {burstTime + 0.08F, {0.92F, 1.16F}, Ease::OutQuad},
                              {0.9F, {1, 1}, Ease::OutBack}})
        .Rotate(stage.chest, {{0, 0}, {0.08F, 4}, {0.16F, -4}, {0.24F, 4}, {0.32F, -4}, {burstTime, 0}})
        .Scale(stage.rays, {{burstTime, 0.6F}, {0.8F, 1, Ease::OutBack}})
        .Active(stage.open, false)
        .Event(burstTime - 0.1F, Bind(&popUp, &ChestPopUp::ANIMATOR_PlaySound))
        .Event(burstTime, Bind(&popUp, &ChestPopUp::ANIMATOR_ShowRewards))
        .Event(burstTime, Bind(&popUp, &ChestPopUp::Animator_ShowFinalChestAnimation))
        .Event(burstTime, Bind(&stage.sparkles, &ParticleEmitter::Play));

    // Entering this state starts the countdown that collects by itself when nobody presses the
    // button.
    animator.AddState("opened", 0.6F)
        .Active(stage.collect, true)
        .OnEnter(Bind(&popUp, &ChestPopUp::ANIMATOR_Rewards_Opened))
        .OnEnd(Bind(&popUp, &ChestPopUp::ANIMATOR_PlayButtonShine));
}

Animator& AddAnimation(ChestPopUp& popUp, const Stage& stage) {
    auto& animator = stage.root.Add<Animator>();
    AddEntrance(animator, popUp, stage);
    AddOpening(animator, popUp, stage);
    AnimationClip& exit = animator.AddState("exit", kit::exitSeconds);
    // The pop-up is closed only when the fade has ended, so that it does not vanish halfway.
    kit::Exit(exit, stage.root, kit::Entrance::Fade).OnEnd(Bind(&popUp, &ChestPopUp::ANIMATOR_CLOSEPOPUP));

    // A tap during the entrance meets the conditions of both ways out of "enter". Either leads to
    // the opening, because "waiting" moves on as soon as "Open" is set.
    animator.AddTransition("enter", "opening").When("Open").AtEnd();
    animator.AddTransition("enter", "waiting").When("Instant", false).AtEnd();
    animator.AddTransition("waiting", "opening").When("Open");
    animator.AddTransition("opening", "opened").AtEnd();
    // "Open" has to stay set until the rewards are out. Clearing it is what ends the show.
    animator.AddTransition("opened", "exit").When("Open", false);
    return animator.StartIn("enter");
}

/// On a node of its own, which pops up when it is switched on.
kit::TextButton AddMainButton(Node& parent, std::string name, const std::string& text, const kit::Place& place) {
    Node& holder = kit::AddNode(parent, "Action", place);
    // The arrival belongs to the holder, so the clips must switch the holder and not the button
    // inside it.
    kit::Arrive(holder);
    return kit::AddButton(holder, std::move(name), text, kit::green, kit::Fill());
}

}  // namespace

void AddRewardFace(PopUpReward_Slate& slate, Node& card) {
    const kit::Place picture = kit::Top({170, 170}, {0, 16});
    slate.myRewardImage = kit::AddPicture(card, "", picture);
    // Both pictures share one place, so nothing shifts when the slate picks the plain or the
    // shining one.
    slate.myRewardImage_Shine = kit::AddPicture(card, "", picture);
    slate.ShineAnim.ShineImage = slate.myRewardImage_Shine;
    const kit::Pill amount = kit::AddPill(card, "", kit::white, kit::Bottom({220, 72}, {0, 12}));
    slate.amountBackImage = amount.shape;
    slate.myAmountText = amount.label;
}

ChestPopUp& BuildChestPopUp(Node& parent) {
    // Also over a screen that opens after it.
    const kit::ScreenCanvas screen = kit::AddCanvas(parent, ChestPopUp::CHEST_ADV_POPUP, kit::layer::popUps + 1);
    auto& popUp = screen.root.Add<ChestPopUp>();
    kit::AddVeil(screen.back).SetColor(kit::deepVeil);

    // Chest and rays share one centre at any size, and both move to the left side on a wide
    // screen.
    const auto atChest = [](float side) { return Center(Vec2(side), {0, -270}).Wide(Center(Vec2(side), {-480, -60})); };
    Node& rays = kit::AddNode(screen.content, "Rays", atChest(1300));
    kit::AddRadiance(rays);
    const kit::BareButton chest = kit::AddBareButton(screen.content, "Chest", atChest(560));
    // The chest is a button itself and does the same as "OpenChest".
    chest.button.OnClick.Add(&popUp, &ChestPopUp::OpenChest);
    popUp.closedChest = kit::AddPicture(chest.body, "");
    popUp.openedChest = kit::AddPicture(chest.body, "");
    ParticleEmitter& sparkles = kit::AddSparkles(chest.node, 440);

    const kit::Place rewardsPlace = Center({960, 600}, {0, 290}).Wide(Center({960, 600}, {380, 20}));
    AddLayouts(popUp, kit::AddNode(screen.content, "Rewards", rewardsPlace), chest.node);

    kit::Slab& title =
        kit::AddSlab(screen.content, kit::violet, Center({760, 150}, {0, 690}).Wide(Center({760, 140}, {0, 420})));
    popUp.title = kit::AddLabel(title.Face(), "", 80, kit::white, kit::Inset(32, 32, 12, 12));

    const Vec2 buttonSize{560, 160};
    // On a tall screen both buttons take this same place. They do not collide, since the opening
    // clip switches one off before "opened" switches the other on.
    const kit::Place below = Center(buttonSize, {0, -690});
    const kit::TextButton open =
        AddMainButton(screen.content, "OpenChest", "<OPEN_CHEST>", below.Wide(Center(buttonSize, {380, -80})));
    open.button.OnClick.Add(&popUp, &ChestPopUp::OpenChest);
    const kit::TextButton collect =
        AddMainButton(screen.content, "Collect", "<COLLECT>", below.Wide(Center(buttonSize, {380, -410})));
    collect.button.OnClick.Add(&popUp, &ChestPopUp::Collect);
    popUp.reclaimButton = collect.button;

    popUp.TopShineAnim.ShineImage = title.FaceShape();
    popUp.ChestShineAnim.ShineImage = popUp.closedChest;
    popUp.ButtonShineAnim.ShineImage = collect.slab.FaceShape();
    popUp.FinalChestShineAnim.ShineImage = popUp.openedChest;
    // The parents of the buttons are passed because those are the holders that pop up when
    // switched on.
    popUp.MainAnimator = AddAnimation(
        popUp, {screen.root, title.GetNode(), chest.node, rays, *open.node.Parent(), *collect.node.Parent(), sparkles});
    return popUp;
}

}  // namespace corvel
