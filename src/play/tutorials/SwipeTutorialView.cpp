/*
 * Assembles the swipe lesson: a veil with a hole over the wheel, a blocked shuffle button, a
 * dotted line, and a frame and a speech bubble for each taught word. Small helper components
 * re-measure their targets every frame, so the overlays stay in place when the layout moves. The
 * lesson itself is run by TutorialComponent_Swipe, which receives the parts in parallel lists and
 * shows one entry at a time.
 */
#include "play/tutorials/SwipeTutorialView.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/draw/InverseMask.h"
#include "engine/effects/Polyline.h"
#include "game/game_flow/ports/AdsPort.h"
#include "play/tutorials/TutorialComponent_Swipe.h"
#include "play/tutorials/TutorialManager.h"
#include "play/wordgame/panel/UIWordsPanelController.h"
#include "ui/tutorial/TutorialView.h"
#include "ui/widgets/UIRayCastReciever.h"

namespace corvel {
namespace {

// One speech per taught word, in the order of the words. The length of this list also sets the
// number of frames and bubbles.
constexpr std::array speeches{"<SWIPE_TUTORIAL_1>", "<SWIPE_TUTORIAL_2>", "<SWIPE_TUTORIAL_3>"};

/// Lays `node` over a rectangle of the world, with a margin in its own units.
void LayOver(Node& node, const Rect& bounds, float margin) {
    // World units are divided by the node's scale to get its own. A rectangle 100 wide at scale
    // 0.5 with a margin of 11 gives 200 + 22 = 222.
    node.SetSize((bounds.max - bounds.min) / node.WorldScale() + 2 * margin);
    node.SetWorldPosition((bounds.min + bounds.max) / 2.0F);
}

/// Stays over a button, so that it cannot be pressed.
class ButtonCover : public Component {
public:
    explicit ButtonCover(Node& button) : button(button) {}

protected:
    void OnFrame() override {
        LayOver(GetNode(), button->WorldBounds(), 0);
        // A button smaller than the touch size still gets a cover that large. LayOver has just set
        // the size, so this must follow it.
        GetNode().SetSize(glm::max(GetNode().Size(), Vec2(kit::touchSize)));
    }

private:
    Ref<Node> button;
};

/// The speech lies in the banner's place, and a popup that closes asks for the banner again.
class BannerGuard : public Component {
protected:
    void OnFrame() override {
        // Checked first, so that the port is not told to hide a banner on every frame.
        if (AdsPort::Current().Banner_Shown()) AdsPort::Current().Banner_Hide();
    }
};

/// Stays round one row of the words panel.
class RowFrame : public Component {
public:
    RowFrame(Node& panel, size_t row, Polyline& outline) : panel(panel), row(row), outline(outline) {}

protected:
    void OnFrame() override {
        const auto* words = panel->GetInChildren<UIWordsPanelController>();
        // Until the panel has its controller, the frame keeps the place it had.
        if (!words) return;
        for (const auto& word : words->Rows()) {
            // A word without letters has nothing to measure, and front() on an empty list is
            // undefined.
            if (word->MyData.WordID() != static_cast<int>(row) || word->myLetters.empty()) continue;
            const Rect first = word->myLetters.front()->GetNode().WorldBounds();
            const Rect last = word->myLetters.back()->GetNode().WorldBounds();
            // The lower corner of the first letter and the upper corner of the last span the whole
            // row.
            LayOver(GetNode(), {first.min, last.max}, 11);
        }
    }

    void OnResized() override {
        constexpr float radius = 30;
        constexpr int steps = 6;
        // The distance from the middle to the centres of the corner arcs. A frame of 200 by 100
        // with radius 30 has them 70 across and 20 up or down.
        const Vec2 inner = GetNode().Size() / 2.0F - radius;
        std::vector<Vec2> points;
        float angle = 0;
        // The corners are visited in the direction in which the angle grows, so each arc begins
        // where a straight side arrives.
        for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
            for (int step = 0; step <= steps; ++step) {
                // Six steps of 15 degrees make a quarter turn. Step 0 keeps the angle of the
                // previous arc's end, so the line between the two is a straight side.
                if (step > 0) angle += std::numbers::pi_v<float> / 2 / steps;
                points.push_back(corner * inner + radius * Vec2(std::cos(angle), std::sin(angle)));
            }
        }
        // The outline is an open line, so the first point is repeated to close it: 28 arc points
        // and one more.
        points.push_back(points.front());
        outline->SetPoints(points);
    }

private:
    Ref<Node> panel;
    size_t row;
    Ref<Polyline> outline;
};

Node& AddRowFrame(Node& parent, Node& panel, size_t row) {
    // The size is provisional; RowFrame sets the real one as soon as it finds its row.
    Node& frame = kit::AddNode(parent, "RowFrame", kit::Center({1, 1}));
    // The inner Add runs first, so the outline exists when RowFrame takes hold of it.
    frame.Add<RowFrame>(panel, row, frame.Add<Polyline>(10, kit::gold.face));
    kit::Arrive(frame, kit::Entrance::Fade);
    return frame;
}

}  // namespace

Tutorial& AddSwipeTutorial(Node& scene, Node& wheel, Node& panel, Node& shuffle, const kit::Place& speech) {
    const TutorialView view(scene, TutorialManager::SWIPE_TUTORIAL);

    // The veil is thin, because the player should see the words fly to the panel.
    TutorialComponent_Focus& focus = view.AddFocus(wheel, Shape::round);
    focus._UseGiggle = false;
    focus.AnimateScale = false;
    focus.GetNode().Get<InverseMask>()->SetColor(kit::ink.WithAlpha(0.14F));

    // Also provisional in size, as ButtonCover fits it to the button on each frame.
    Node& cover = kit::AddNode(view.panel.back, "ShuffleCover", kit::Center({1, 1}));
    cover.Add<UIRayCastReciever>();
    cover.Add<ButtonCover>(shuffle);

    auto& line = kit::AddNode(view.panel.back, "Way").Add<Polyline>(22, kit::orange.face.WithAlpha(0.55F));
    line.SetPattern(Polyline::Pattern{.gap = 44});

    Node& lessons = kit::AddNode(view.panel.content, "Lessons");
    // On the parent of the bubbles, so the banner is kept away whichever of them is showing.
    lessons.Add<BannerGuard>();
    auto& swipe = view.AddPointer<TutorialComponent_Swipe>();
    swipe.PointingTime = 0.6F;
    swipe.lines = line;
    for (size_t index = 0; index < speeches.size(); ++index) {
        const SpeechBubble bubble = AddSpeechBubble(lessons, "", speech);
        kit::Put(bubble.text.GetNode(), kit::Inset(32, 32, 10, 10));
        // Each pass adds one entry to all four lists. They are indexed by the word's number, so
        // they must keep the same order and length.
        swipe.masks.emplace_back(AddRowFrame(lessons, panel, index));
        swipe.labels.emplace_back(bubble.node);
        swipe.tutorialTexts.emplace_back(bubble.text);
        // Only the key is stored. The component translates it when the word's turn comes, because
        // the text includes the word.
        swipe.tutorialLocalizations.emplace_back(speeches[index]);
    }
    return view.tutorial;
}

}  // namespace corvel
