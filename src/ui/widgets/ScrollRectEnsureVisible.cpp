#include "ui/widgets/ScrollRectEnsureVisible.h"

#include <cmath>

#include "engine/widgets/ScrollView.h"

namespace corvel {

void ScrollRectEnsureVisible::CenterOnItem(const Node& target) {
    // In local terms, so that it also works in a popup that is still scaled to nothing.
    const Node& mask = *_MaskTransform;
    const Vec2 maskOrigin = mContent->Parent() == &mask ? Vec2(0) : mask.LocalPosition();
    const Vec2 centred = maskOrigin + mask.LocalRect().Center() - target.LocalPosition();
    const Vec2 present = mContent->LocalPosition();
    mContent->SetLocalPosition({_LockX ? present.x : centred.x, _LockY ? present.y : centred.y});
    Start(StopMovement());
}

void ScrollRectEnsureVisible::CheckAlpha(const WeightListener& action) const {
    if (!action) return;
    for (size_t index = 1; index + 1 < mContent->ChildCount(); ++index) {
        Node& child = *mContent->Child(index);
        const float distance = std::abs(_MaskTransform->WorldPosition().x - child.WorldPosition().x);
        const float raw = distance < alphaMaskSize ? 1 - distance / alphaMaskSize : 0;
        action(static_cast<int>(index), child, Curve.Evaluate(raw));
    }
}

void ScrollRectEnsureVisible::OnCreate() {
    mScrollRect = GetNode().Get<ScrollView>();
    mContent = mScrollRect->content;
}

// Twice, because a drag that ends in the next frame would take the jump for a flick.
Task ScrollRectEnsureVisible::StopMovement() {
    co_await EndOfFrame();
    mScrollRect->StopMovement();
    co_await NextFrame();
    mScrollRect->StopMovement();
}

}  // namespace corvel
