/*
 * Builds the node tree of a tutorial: a `Tutorial` on a node of its own, a canvas panel below it,
 * and the parts in the panel's layers. The constructor makes the first two and hides the panel.
 * The `Add` methods then create one part each, fill in its references, times and target, and
 * return it for further changes. Nothing is started here; the parts act on these settings when the
 * tutorial starts.
 */
#include "ui/tutorial/TutorialView.h"

#include "engine/draw/InverseMask.h"
#include "ui/widgets/UIRayCastReciever.h"

namespace corvel {
namespace {

// Shared by the focus, the speech, the hand and the button, so that their transitions take equally
// long.
constexpr float transitionSeconds = 0.25F;
constexpr float handSize = 210;
/// In the hand's picture, from its bottom left.
const Vec2 fingertip{0.4F, 0.94F};

// Sets up both kinds of focus. The soft one overrides the switches for transitions and giggle, so
// the times set here have no effect on it.
TutorialComponent_Focus& DressAsFocus(TutorialComponent_Focus& focus, Ref<Node> target, float radius) {
    Node& node = focus.GetNode();
    focus.Masked = node.Add<OpacityGroup>();
    // The size is a placeholder until the focus covers a rectangle target.
    focus.Mask_RT = kit::AddNode(node, "Hole", kit::Center({1, 1}));
    // Added to the whole width and height, which is 24 on each side of a centred target.
    focus.Offset_Vector = Vec2(48);
    focus.AnimationTime = transitionSeconds;
    focus.GiggleDelta = 0.025F;
    focus.GiggleTime = 0.7F;
    focus.Target().Set(target);

    auto& veil = node.Add<InverseMask>(kit::veil);
    // The veil is cut by the same node that the focus moves and scales, so the opening follows it.
    veil.hole = focus.Mask_RT;
    veil.SetRadius(radius);
    return focus;
}

}  // namespace

SpeechBubble AddSpeechBubble(Node& parent, const std::string& text, const kit::Place& place, SpeechBubble::Tail tail) {
    Node& node = kit::AddNode(parent, "Speech", place);
    // The arrival is given to this inner node. The outer one is returned, and its owner can place
    // or fade it without disturbing that.
    Node& bubble = kit::AddNode(node, "Bubble");
    kit::Arrive(bubble);

    // A square turned by 45 degrees, half hidden by the bubble's edge, so that one corner sticks
    // out. With sides of 64 that corner is about 45 from the square's middle.
    const auto addTail = [&bubble](float edge, float rise, Color color) {
        kit::AddPanel(bubble, color, 12, kit::At({0.5F, edge}, {64, 64}, {0, rise})).GetNode().SetRotation(45);
    };
    const kit::Slab& slab = kit::AddSlab(bubble, kit::cream, kit::Fill(), kit::corners::tile);
    if (tail == SpeechBubble::Tail::Up) addTail(1, -6, kit::cream.face);
    if (tail == SpeechBubble::Tail::Down) {
        // The lip comes first and 16 lower than the face, which covers the rest of it and leaves a
        // strip showing below.
        addTail(0, -10, kit::cream.lip);
        addTail(0, 6, slab.GetTone().face);
    }
    return {node, kit::AddSentence(bubble, text, kit::Inset(48, 48, 24, 24), 54, kit::ink)};
}

TutorialView::TutorialView(Node& parent, const std::string& alias)
    : tutorial(parent.AddChild(alias).Add<Tutorial>()),
      panel(kit::AddCanvas(tutorial.GetNode(), "Panel", kit::layer::tutorial)) {
    tutorial.Alias = alias;
    tutorial.MainPanel = panel.root;
    // Hides the panel alone. The tutorial is on the node above and stays enabled, as it must to be
    // found by its alias.
    panel.root.SetActive(false);
}

TutorialComponent_Focus& TutorialView::AddFocus(Ref<Node> target, float radius) const {
    return DressAsFocus(AddPart<TutorialComponent_Focus>(panel.back, "Focus"), target, radius);
}

TutorialComponent_Focus& TutorialView::AddSoftFocus(Ref<Node> target, float radius) const {
    return DressAsFocus(AddPart<TutorialComponent_Focus_Soft>(panel.back, "Focus"), target, radius);
}

TutorialComponent_RCMask& TutorialView::AddMask(Ref<Node> target) const {
    auto& mask = AddPart<TutorialComponent_RCMask>(panel.back, "Mask");
    // The hole and the blockers are children of the same node, since the blockers take over the
    // hole's anchors.
    mask.Mask = kit::AddNode(mask.GetNode(), "Hole", kit::Center({1, 1}));
    mask.Target().Set(target);
    // In the order in which `TutorialComponent_RCMask` lays them out: right, left, top, bottom.
    for (const char* name : {"RightBlocker", "LeftBlocker", "TopBlocker", "BottomBlocker"}) {
        mask.Blockers.emplace_back(kit::AddNode(mask.GetNode(), name).Add<UIRayCastReciever>().GetNode());
    }
    return mask;
}

TutorialComponent_Label& TutorialView::AddSpeech(const std::string& text, const kit::Place& place,
                                                 SpeechBubble::Tail tail) const {
    auto& label = AddPart<TutorialComponent_Label>(panel.content, "Label");
    // The outer node of the bubble, which also gets the opacity group for the fade.
    label.Label_RT = AddSpeechBubble(label.GetNode(), text, place, tail).node;
    label.Label_CG = label.Label_RT->Add<OpacityGroup>();
    label.AnimationTime = transitionSeconds;
    // The bubble pops in by itself, with an overshoot.
    label.AnimateScale = false;
    return label;
}

void TutorialView::DressAsHand(TutorialComponent_Arrow& arrow, float tilt) {
    arrow.Arrow_RT = kit::AddNode(arrow.GetNode(), "Tip", kit::Center({1, 1})).SetRotation(tilt);
    arrow.Arrow_CG = arrow.Arrow_RT->Add<OpacityGroup>();
    arrow.AnimationTime = transitionSeconds;
    arrow.InitialPos.Curve = Ease::InOutSine;
    arrow.FinalPos.Curve = Ease::InOutSine;

    // A node of its own, so that it can be animated while the arrow moves the tip.
    Node& hand = kit::AddNode(*arrow.Arrow_RT, "Finger");
    // Shifts the picture so that the fingertip lies on the tip node: (0.5 - 0.4, 0.5 - 0.94) * 210
    // is (21, -92.4). The tilt then turns the hand about its fingertip.
    const Vec2 offset = (0.5F - fingertip) * handSize;
    const char* picture = "emoji/backhand-index-pointing-up";
    // The shadow, added before the hand so as to lie beneath it.
    kit::AddPicture(hand, picture, kit::Center(Vec2(handSize), offset + Vec2(0, -10)), Color::Hex(0).WithAlpha(0.25F));
    kit::AddPicture(hand, picture, kit::Center(Vec2(handSize), offset));
}

TutorialComponent_Arrow& TutorialView::AddHand(Ref<Node> target, float tilt) const {
    auto& arrow = AddPointer(tilt);
    // Both ends are the same target, so the pointing keeps the tip on it and the visible motion is
    // the tap below.
    arrow.InitialPos.Set(target);
    arrow.FinalPos.Set(target);

    // It stops short of the target's middle, which so stays readable.
    const Vec2 touching{0, -24};
    const Vec2 lifted{0, -64};
    Node& finger = *arrow.Arrow_RT->Find("Finger");
    auto& animator = finger.Add<Animator>();
    // The finger arrives at 0.35 and stays until 0.5, and is squeezed most in between, at 0.42.
    // Both tracks end with the values they began with, so the loop does not jump.
    animator.AddState("tap", 1)
        .Move(finger, {{0, lifted}, {0.35F, touching, Ease::InQuad}, {0.5F, touching}, {1, lifted, Ease::InOutSine}})
        .Scale(finger, {{0.25F, 1}, {0.42F, 0.92F, Ease::OutQuad}, {0.7F, 1, Ease::InOutSine}})
        .Loop();
    animator.StartIn("tap");
    return arrow;
}

TutorialComponent_FinishButton& TutorialView::AddFinishButton(const std::string& text, const kit::Place& place) const {
    auto& finish = AddPart<TutorialComponent_FinishButton>(panel.content, "Finish");
    const kit::TextButton button = kit::AddButton(finish.GetNode(), "FinishTutorial", text, kit::green, place);
    finish.Button_RT = button.node;
    // The button may have a group already, which is then shared.
    finish.Button_CG = button.node.GetOrAdd<OpacityGroup>();
    finish.AnimationTime = transitionSeconds;
    finish.GiggleDelta = 0.03F;
    finish.GiggleTime = 0.7F;
    button.button.OnClick.Add(&finish, &TutorialComponent_FinishButton::FinishButton);

    // Lies in the back layer, apart from the button, and takes the clicks beside it.
    // `ClickOnBackFinishes` decides whether they count.
    Node& background = kit::AddNode(panel.back, "Background");
    background.Add<UIRayCastReciever>();
    auto& anywhere = background.Add<TButton>();
    anywhere.Animate_OnDown = false;
    anywhere.Sound_OnDown = false;
    anywhere.OnClick.Add(&finish, &TutorialComponent_FinishButton::BackPanelClicked);
    return finish;
}

TutorialComponent_NoButtonFinishButton& TutorialView::AddFinishOnTap() const {
    return AddPart<TutorialComponent_NoButtonFinishButton>(panel.root, "FinishOnTap");
}

TutorialComponentBlock& TutorialView::AddBlock(bool throughTutorial) const {
    auto& block = AddPart<TutorialComponentBlock>(panel.root, "Block");
    // The part switches this receiver and not the node, so both can share one node.
    block.Blocker = block.GetNode().Add<UIRayCastReciever>();
    block.Block_Through_Tutorial = throughTutorial;
    return block;
}

}  // namespace corvel
