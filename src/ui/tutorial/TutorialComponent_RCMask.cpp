/*
 * Fits a hole to the target and surrounds it with four blockers. `CoverTarget` waits for the end
 * of the frame, then runs `PlaceHole` before `LayBlockers`, which reads the anchors that the
 * former has set. It reports after the first round and repeats both steps only while it follows a
 * target.
 */
#include "ui/tutorial/TutorialComponent_RCMask.h"

#include "core/util/Trace.h"

namespace corvel {
namespace {

constexpr size_t sides = 4;

}  // namespace

void TutorialComponent_RCMask::StartComponent(Tutorial&, Action afterAnimationCallback) {
    // Reports without a task, so the tutorial does not wait for this part.
    if (!GetNode().IsActiveInHierarchy()) return ReportStarted(afterAnimationCallback);
    Start(CoverTarget(std::move(afterAnimationCallback)));
}

Task TutorialComponent_RCMask::CoverTarget(Action report) {
    co_await EndOfFrame();
    PlaceHole();
    LayBlockers();
    if (Blockers.size() != sides) Trace::LogError("TutorialComponent_Blocker: No hay 4 blockers!");
    ReportStarted(report);

    while (followsTarget && Target().ImSet()) {
        co_await NextFrame();
        PlaceHole();
        LayBlockers();
    }
}

void TutorialComponent_RCMask::PlaceHole() {
    if (const Node* target = Target().GetNode()) {
        Mask->SetWorldPosition(GiveMeCorrectPosition(Target()));
        // Not the size delta: after one showing the anchors span the hole already.
        if (Target().IsRectangle()) Mask->SetSize(SizeToCover(*target, *Mask));
    }

    const Vec2 room = Mask->Parent()->Size();
    // A parent without size would divide by zero below.
    if (room.x <= 0 || room.y <= 0) return;
    // Turns the offsets into anchors. In a parent 1000 wide, anchors of 0.5 with offsets of -100
    // and 100 become 0.4 and 0.6.
    const Vec2 min = Mask->AnchorMin() + Mask->OffsetMin() / room;
    const Vec2 max = Mask->AnchorMax() + Mask->OffsetMax() / room;
    Mask->SetAnchors(min, max).SetOffsets({0, 0}, {0, 0});
}

void TutorialComponent_RCMask::LayBlockers() {
    if (Blockers.size() != sides) return;
    const Vec2 min = Mask->AnchorMin();
    const Vec2 max = Mask->AnchorMax();
    // Each reaches a whole parent beyond the edges, and has its pivot level with the middle of the hole.
    const Vec2 middle = ((min + max) / 2.0F + 1.0F) / 3.0F;
    // The order in the list decides the side. From -1 to 2 a blocker spans three parents, so a
    // hole with its middle at 0.3 has its pivot at 1.3 / 3, about 0.43.
    Blockers[0]->SetAnchors({max.x, -1}, {2, 2}).SetPivot({0, middle.y});
    Blockers[1]->SetAnchors({-1, -1}, {min.x, 2}).SetPivot({1, middle.y});
    Blockers[2]->SetAnchors({-1, max.y}, {2, 2}).SetPivot({middle.x, 0});
    Blockers[3]->SetAnchors({-1, -1}, {2, min.y}).SetPivot({middle.x, 1});
}

}  // namespace corvel
