#include <fmt/core.h>

#include "engine/draw/HitArea.h"
#include "engine/effects/Polyline.h"
#include "play/wordgame/WordViews.h"
#include "play/wordgame/wheel/GameLineController.h"
#include "play/wordgame/wheel/LetterControlManager.h"
#include "play/wordgame/wheel/RotatorForwarder.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/UIRadialLayout.h"

namespace corvel {
namespace {

// With seven letters on the smaller wheel, a straight drag passes 78 from the letter that it skips. The pick radius and
// the guide strip both stay clear of that.
constexpr float letterSide = 152;
constexpr float pickShare = 0.84F;
const Vec2 guideSize{78, 48};
constexpr float radiusShare = 0.69F;

/// The disc is seen only while the letter is selected, so the line is never hidden by a letter that it passes.
Animator& AddCover(Node& letter, Node& cover) {
    kit::AddPanel(cover, kit::orange.face, Shape::round, kit::Fill(-2));
    auto& animator = letter.Add<Animator>();
    animator.AddState("rest").Scale(cover, 0, 0);
    animator.AddState("select", 0.2F).Scale(cover, 0.75F, 1, Ease::OutBack);
    animator.AddState("release", 0.12F).Scale(cover, 1, 0, Ease::OutQuad);
    return animator.StartIn("rest").SwitchBy("select", "select", "release");
}

void AddGuide(SingleLetter& letter) {
    Node& strip = kit::AddNode(letter.GetNode(), "Guide", kit::Center(guideSize)).SetPivot({0, 0.5F});
    strip.Add<HitArea>();
    auto& forwarder = strip.Add<RotatorForwarder>();
    forwarder.Enter = true;
    forwarder.myLetter = letter;
    letter.Rotator = strip;
    letter.RotatorCG = strip.Add<OpacityGroup>();
}

SingleLetter& BuildLetter(Node& parent) {
    Node& node = kit::AddNode(parent, fmt::format("Letter{}", parent.ChildCount()), kit::Center(Vec2(letterSide)));
    auto& letter = node.Add<SingleLetter>();
    letter.myCG = node.Add<OpacityGroup>();
    node.Add<HitArea>();
    letter.myImage = kit::AddPanel(node, kit::white, Shape::round, kit::Fill(2));
    letter.CoverAnimator = AddCover(node, letter.myImage->GetNode());
    letter.myText = kit::AddLabel(node, "", 110, kit::ink);
    letter.textColor = kit::white;
    letter.restingTextColor = kit::ink;
    letter.RadialPointerEnterOffset = pickShare;
    AddGuide(letter);
    return letter;
}

UIRadialLayout& AddCircle(Node& wheel) {
    // Turned so that the first letter stands at the top, and upright.
    auto& circle = kit::AddNode(wheel, "Letters").SetRotation(90).Add<UIRadialLayout>();
    circle.startElementAngle = -90;
    circle.clockwise = true;
    circle.AvoidOverLoad = false;
    circle.RadiusRelative = UIRadialLayout_RelativeRadiosToParent::RelativeToWidth;
    circle.relativeRadiusFactor = radiusShare;
    return circle;
}

}  // namespace

WheelView AddWheel(Node& parent, const kit::Place& place) {
    Node& node = kit::AddNode(parent, "Wheel", place);
    auto& wheel = node.Add<LetterControlManager>();
    kit::AddPanel(node, kit::ink.WithAlpha(0.2F), Shape::round, kit::Inset(-4, -4, 10, -18)).SetSoftness(16);
    // The disc takes a colour that is not quite opaque, through which the shadow would show.
    kit::AddPanel(node, kit::cream.face, Shape::round);
    wheel.myImage = kit::AddPanel(node, kit::cream.face, Shape::round);

    const kit::BareButton shuffle = kit::AddBareButton(node, "Shuffle", kit::Center(Vec2(kit::touchSize)));
    kit::AddPicture(shuffle.body, "icon/shuffle-bold", kit::Fill(24), kit::softInk.WithAlpha(0.75F));
    shuffle.button.OnClick.Add(&wheel, &LetterControlManager::ShuffleLetters);

    Node& line = kit::AddNode(node, "Line");
    line.Add<Polyline>(28, Lerp(kit::orange.face, kit::cream.face, 0.2F));
    line.Add<GameLineController>().resolution = 8;

    wheel.RadialLayout = AddCircle(node);
    wheel.LettersParent = wheel.TransformToSpawnTo = wheel.RadialLayout->GetNode();
    wheel.OriginalLetter = BuildLetter;
    wheel.AlphaDropOff_Shuffle = {{0.1F, 0}, {0.7F, 1, Ease::InOutSine}};
    wheel.myCam = Canvas::RootOf(node)->GetCamera();
    return {node, shuffle.node};
}

}  // namespace corvel
