#pragma once

#include <functional>

#include "engine/animation/Curve.h"
#include "engine/scene/Node.h"

namespace corvel {

class ScrollView;

/// Sits beside a `ScrollView`: centres an item of its content, and weighs the items by how near the centre they are.
class ScrollRectEnsureVisible : public Component {
public:
    using WeightListener = std::function<void(int index, Node& child, float weight)>;

    /// Centring leaves a locked axis alone.
    bool _LockX = true;
    bool _LockY = false;
    /// The visible window: the content's parent, or a sibling of the content.
    Ref<Node> _MaskTransform;
    /// The distance along x, in world units, over which an item's raw weight falls from 1 to 0.
    float alphaMaskSize = 1;
    /// From the raw weight to the reported one.
    corvel::Curve Curve;

    /// `target` is a child of the content. Also stops the view from coasting.
    void CenterOnItem(const Node& target);
    /// Reports every child of the content but the first and the last, which are spacers.
    void CheckAlpha(const WeightListener& action) const;

protected:
    void OnCreate() override;

private:
    Task StopMovement();

    Ref<ScrollView> mScrollRect;
    Ref<Node> mContent;
};

}  // namespace corvel
