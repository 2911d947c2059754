#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace corvel {

enum class AnimPositionType { UI_Element = 0, World_Element = 1 };

/// What a part of a tutorial points at. Only the reference that matches `Type` counts.
struct TutorialPosition {
    AnimPositionType Type = AnimPositionType::UI_Element;
    Ref<Node> rectangle;
    Ref<Node> transform;

    TutorialPosition() = default;
    explicit TutorialPosition(Ref<Node> target, AnimPositionType type = AnimPositionType::UI_Element) {
        Set(target, type);
    }

    void Set(Ref<Node> target, AnimPositionType type = AnimPositionType::UI_Element) {
        Type = type;
        (IsRectangle() ? rectangle : transform) = target;
    }

    bool IsRectangle() const { return Type == AnimPositionType::UI_Element; }
    Node* GetNode() const { return (IsRectangle() ? rectangle : transform).Get(); }
    bool ImSet() const { return GetNode() != nullptr; }
};

/// One end of a move.
struct TutorialPosition_Animation : TutorialPosition {
    using TutorialPosition::TutorialPosition;

    /// From the progress of the move that starts here to the fraction of the way covered.
    corvel::Curve Curve;
};

/// A part of a tutorial that lies over one target.
class ITutorialComponentHasTarget {
public:
    virtual ~ITutorialComponentHasTarget() = default;

    TutorialPosition& Target() { return targetPosition; }
    void SetTarget(TutorialPosition value) { targetPosition = value; }

private:
    TutorialPosition targetPosition;
};

}  // namespace corvel
