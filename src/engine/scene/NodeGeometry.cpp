/*
 * Computes node sizes and transforms from anchors, pivot, scale and rotation. Setters write
 * through `Change`, which ignores equal values and marks world transforms stale. Sizes are pushed
 * down to children at once by `Resize`, whereas world transforms are recomputed only when read.
 */
#include "engine/scene/Node.h"

namespace corvel {

template <class Value>
bool Node::Change(Value& field, Value value) {
    if (field == value) return false;
    field = value;
    InvalidateTransform();
    return true;
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    // Kept apart from the condition below, where `||` could skip the second assignment.
    const bool minChanged = Change(box.anchorMin, min);
    if (Change(box.anchorMax, max) || minChanged) Resize();
    return *this;
}

Node& Node::SetPivot(Vec2 pivot) {
    // The size stays, but the local rectangle shifts around its new origin, so components are
    // told.
    if (Change(box.pivot, pivot)) Notify(&Component::OnResized);
    return *this;
}

Node& Node::SetSizeDelta(Vec2 sizeDelta) {
    if (Change(box.sizeDelta, sizeDelta)) Resize();
    return *this;
}

Node& Node::SetAnchoredPosition(Vec2 position) {
    Change(box.anchoredPosition, position);
    return *this;
}

Node& Node::SetOffsets(Vec2 min, Vec2 max) {
    // Inverts `OffsetMin` and `OffsetMax`. Offsets 10 and -10 with pivot 0.5 give position 0 and
    // size delta -20.
    return SetAnchoredPosition(min + (max - min) * box.pivot).SetSizeDelta(max - min);
}

Node& Node::SetScale(Vec2 scale) {
    Change(box.scale, scale);
    return *this;
}

Node& Node::SetRotation(float degrees) {
    Change(box.rotation, Wrap(degrees, 360));
    return *this;
}

const Affine& Node::WorldTransform() const {
    if (transformStale) {
        const Affine local = Affine::Of(LocalPosition(), box.rotation, box.scale);
        // Asking the parent first brings the ancestors up to date too, which the early return in
        // `InvalidateTransform` relies on.
        worldTransform = parent ? parent->WorldTransform() * local : local;
        transformStale = false;
    }
    return worldTransform;
}

Node& Node::SetWorldPosition(Vec2 position) {
    if (!parent) return SetLocalPosition(position);
    return parent->WorldTransform().IsInvertible() ? SetLocalPosition(parent->FromWorld(position)) : *this;
}

std::array<Vec2, 4> Node::WorldCorners() const {
    const Rect rect = LocalRect();
    return {ToWorld(rect.min), ToWorld({rect.min.x, rect.max.y}), ToWorld(rect.max), ToWorld({rect.max.x, rect.min.y})};
}

Rect Node::WorldBounds() const {
    const std::array<Vec2, 4> corners = WorldCorners();
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners) bounds = bounds.Including(corner);
    return bounds;
}

Vec2 Node::AnchorPoint() const {
    // Anchors 0 and 0.5 with pivot 0.5 give the fraction 0.25 of the parent's rectangle.
    return parent ? parent->LocalRect().At(box.anchorMin + (box.anchorMax - box.anchorMin) * box.pivot) : Vec2(0);
}

void Node::Resize() {
    // An unchanged size ends the recursion, as with a child whose anchors coincide. Children
    // settle before this node's components hear of it.
    if (!Change(size, AnchorSpan() + box.sizeDelta)) return;
    for (size_t i = 0; Node* child = Child(i); ++i) child->Resize();
    Notify(&Component::OnResized);
    if (parent) parent->Notify(&Component::OnChildResized);
}

void Node::InvalidateTransform() {
    // Below a stale node everything is stale already: a transform is only ever computed from its parent's.
    if (std::exchange(transformStale, true)) return;
    for (Node& child : Children()) child.InvalidateTransform();
}

}  // namespace corvel
