#include <algorithm>
#include <limits>
#include <vector>

#include "engine/layout/LayoutElement.h"
#include "engine/layout/LinearLayout.h"
#include "engine/scene/Scenes.h"
#include "ui/kit/Kit.h"
#include "ui/toasts/ToastObject.h"
#include "ui/toasts/ToastSettings.h"

namespace corvel {
namespace {

/// The toast lies in the band kept for the banner, where it covers nothing that must be read or pressed.
constexpr float bandGap = 14;
constexpr float rowHeight = 400;
/// Room enough beside a speech for a toast of one line.
constexpr float sideRoom = 760;
/// Above a speech, the toast keeps clear of the round buttons at the sides of the screen.
constexpr float liftedWidth = 700;

/// The bubbles of tutorials (`AddSpeechBubble`) that are showing.
void FindSpeech(const Node& node, std::vector<const Node*>& found) {
    for (const Node& child : node.Children()) {
        if (!child.IsActiveInHierarchy()) continue;
        if (child.Name() == "Speech") found.push_back(&child);
        FindSpeech(child, found);
    }
}

/// Only a tutorial's speech may lie in that band too: the toast then takes the band beside it, or stands above it.
class ClearOfSpeech : public Component {
protected:
    void OnEnable() override {
        // The stage moves as the toast arrives, and the content holds still.
        const Node& content = *GetNode().Parent()->Parent();
        const Rect area = content.LocalRect();
        float left = area.min.x;
        float right = area.max.x;
        float lift = bandGap;
        std::vector<const Node*> speeches;
        for (const Node* root : Scenes::Roots()) FindSpeech(*root, speeches);
        for (const Node* speech : speeches) {
            Rect bubble{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            for (const Vec2 corner : speech->WorldCorners()) {
                bubble.min = glm::min(bubble.min, content.FromWorld(corner));
                bubble.max = glm::max(bubble.max, content.FromWorld(corner));
            }
            if (bubble.min.y > area.min.y + kit::bannerHeight) continue;
            if (bubble.min.x - left >= sideRoom) {
                right = std::min(right, bubble.min.x);
            } else if (right - bubble.max.x >= sideRoom) {
                left = std::max(left, bubble.max.x);
            } else {
                lift = std::max(lift, bubble.max.y - area.min.y + bandGap);
            }
        }
        if (lift > bandGap) {
            const float middle = (left + right) / 2;
            left = std::max(left, middle - liftedWidth / 2);
            right = std::min(right, middle + liftedWidth / 2);
        }
        GetNode().SetSizeDelta({right - left - kit::margin - area.Width(), rowHeight});
        GetNode().SetAnchoredPosition({(left + right) / 2 - area.Center().x, lift + rowHeight / 2});
    }
};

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
    Node& row = kit::AddNode(stage, "Row", kit::Bottom({kit::full - kit::margin, rowHeight}, {0, bandGap}));
    row.Add<HorizontalLayout>().SetChildAlignment(Alignment::LowerCenter);
    row.Add<ClearOfSpeech>();
    Node& bubble = kit::AddNode(row, "Bubble");
    bubble.Add<Shape>(kit::ink, 56);
    toast.HorizontalLayout =
        bubble.Add<HorizontalLayout>().SetPadding({.left = 52, .right = 52, .top = 22, .bottom = 22});
    // Parts it from a veil, which is ink too.
    Shape& rim = kit::AddPanel(bubble, kit::cream.face, 56).SetRing(4);
    rim.GetNode().Add<LayoutElement>().SetIgnoresLayout(true);
    toast.MainText = kit::AddSentence(bubble, "", kit::Fill(), 42, kit::white);

    AddMotion(toast, stage);
    canvas.root.SetActive(false);
    return toast.GetNode();
}

}  // namespace

void ProvideToastTemplates() {
    ProvideTemplate(ToastPrefab::defaultTemplate, BuildToast);
}

}  // namespace corvel
