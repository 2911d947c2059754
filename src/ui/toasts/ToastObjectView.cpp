#include "engine/layout/LayoutElement.h"
#include "engine/layout/LinearLayout.h"
#include "ui/kit/Kit.h"
#include "ui/toasts/ToastObject.h"
#include "ui/toasts/ToastSettings.h"

namespace corvel {
namespace {

void AddMotion(ToastObject& toast, Node& stage) {
    Animator& animator = kit::Arrive(stage, kit::Entrance::FromBelow);
    toast.animator = animator;
    toast.AnimControlBool = "active";
    toast.AnimShownState = "shown";
    animator.AddState("shown").Alpha(stage.GetOrAdd<OpacityGroup>(), 1, 1);
    animator.AddTransition("enter", "shown").AtEnd();
    animator.AddTransition("shown", "exit").When(toast.AnimControlBool, false);
    animator.FindClip("exit")->OnEnd(Bind(&toast, &ToastObject::AnimationFinished));
}

Node& BuildToast(Node& parent) {
    auto& toast = parent.AddChild("Toast").Add<ToastObject>();
    const kit::ScreenCanvas canvas = kit::AddCanvas(toast.GetNode(), "Toast", kit::layer::toast);
    toast.MainPanel = canvas.root;

    // The row keeps the bubble on the screen, should a line still be too long for it.
    Node& stage = kit::AddNode(canvas.content, "Stage");
    Node& row = kit::AddNode(stage, "Row", kit::Bottom({kit::full - kit::margin, 400}, {0, kit::bannerHeight + 20}));
    row.Add<HorizontalLayout>().SetChildAlignment(Alignment::LowerCenter);
    Node& bubble = kit::AddNode(row, "Bubble");
    bubble.Add<Shape>(kit::ink, 56);
    toast.HorizontalLayout =
        bubble.Add<HorizontalLayout>().SetPadding({.left = 56, .right = 56, .top = 30, .bottom = 30});
    // Parts it from a veil, which is ink too.
    Shape& rim = kit::AddPanel(bubble, kit::cream.face, 56).SetRing(4);
    rim.GetNode().Add<LayoutElement>().SetIgnoresLayout(true);
    toast.MainText = kit::AddSentence(bubble, "", kit::Fill(), 46, kit::white);

    AddMotion(toast, stage);
    canvas.root.SetActive(false);
    return toast.GetNode();
}

}  // namespace

void ProvideToastTemplates() {
    ProvideTemplate(ToastPrefab::defaultTemplate, BuildToast);
}

}  // namespace corvel
