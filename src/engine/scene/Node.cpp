/*
 * Maintains the tree of nodes: lookup, moving, ordering, and the ownership of children and
 * components. Changes to the structure are made first and counted in `treeVersion`; only then are
 * `Lifecycle::Refresh` and the change notifications called, so the steps they run see the finished
 * tree. Notifications reach live components only. Removal goes through `Lifecycle`, which uses
 * `Detach` to take a node out.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Template.h"

namespace corvel {

std::string Node::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

Node& Node::AddChild(std::string childName) {
    // The reference outlasts growth of the list, which moves the owning pointers and not the
    // nodes.
    Node& child = *children.emplace_back(new Node(std::move(childName)));
    child.parent = this;
    ++treeVersion;
    // Needed only under an active parent; elsewhere the `Refresh` below leaves the child inactive
    // anyway.
    if (activeInHierarchy) BuildScope::Hold(child);
    Lifecycle::Refresh(child);
    return child;
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node& child : Children()) {
        if (child.name != path.substr(0, slash)) continue;
        // For "a/b" the first child named "a" settles the result: if it has no "b", a later "a" is
        // not tried.
        return slash == std::string_view::npos ? &child : child.Find(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::FindBelow(std::string_view descendantName) const {
    for (Node& child : Children()) {
        if (child.name == descendantName) return &child;
        // A match deep below an early child wins over a later direct child.
        if (Node* found = child.FindBelow(descendantName)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Node::SetParent(Node& newParent, Keep keep) {
    if (&newParent == parent) return;
    // A scene root cannot be moved, and a node placed under itself or its own descendant would
    // form a cycle of owners.
    if (!parent || newParent.IsWithin(*this)) throw std::logic_error(Path() + " cannot move under " + newParent.Path());

    // Read before the move, as world values depend on the old parent.
    const Vec2 position = WorldPosition();
    const Vec2 scale = WorldScale();
    const float rotation = WorldRotation();
    const Vec2 oldSize = size;

    Node& oldParent = *parent;
    newParent.children.push_back(Detach());
    parent = &newParent;
    InvalidateTransform();
    if (keep == Keep::World) {
        // Cancels the new anchor span. With size 100 and a span of 200 the delta becomes -100, and
        // `Resize` arrives at 100 again, so no resize is reported.
        box.sizeDelta = oldSize - AnchorSpan();
        const Vec2 parentScale = newParent.WorldScale();
        // A parent scale of 0 cannot be divided out, so the local scale is then left alone.
        if (parentScale.x != 0 && parentScale.y != 0) SetScale(scale / parentScale);
        // A node at 30 degrees moved under a parent at 90 gets -60, which `SetRotation` stores as
        // 300.
        SetRotation(rotation - newParent.WorldRotation());
        SetWorldPosition(position);
    }
    Resize();

    Lifecycle::Refresh(*this);
    NotifyParentChanged();
    oldParent.ChildrenChanged();
    newParent.ChildrenChanged();
}

size_t Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(size_t index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const auto from = siblings.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    // Clamping lets `MoveToFront` pass `SIZE_MAX`. The list holds at least this node, so the
    // subtraction cannot wrap.
    const auto to = siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size() - 1));
    if (from == to) return;
    // Moving A to 2 in A B C D gives B C A D; moving D to 1 gives A D B C. The others keep their
    // order.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    ++treeVersion;
    parent->ChildrenChanged();
}

void Node::Destroy() {
    Lifecycle::Doom(*this);
}

void Node::DestroyChildren() {
    for (Node& child : Children()) child.Destroy();
}

void Node::SetActive(bool value) {
    if (std::exchange(active, value) != value) Lifecycle::Refresh(*this);
}

void Node::Attach(std::unique_ptr<Component> component, bool takesFrames) {
    Component& attached = *components.emplace_back(std::move(component));
    // Must be set before `Refresh`, which reads the host's activity.
    attached.hostNode = this;
    attached.lifeState.takesFrames = takesFrames;
    ++treeVersion;
    Lifecycle::Refresh(attached);
}

// Needs a parent. The caller becomes the owner, and dropping the result frees the subtree.
// Activity flags are left as they were, so a node that lives on needs a `Refresh`.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    ++treeVersion;
    return self;
}

bool Node::Search(const std::function<bool(Component&)>& found, Inactive inactive) const {
    // An inactive node has no active descendants, so the whole branch can be skipped.
    if (inactive == Inactive::Skip && !activeInHierarchy) return false;
    return std::ranges::any_of(components, [&](const auto& component) { return found(*component); }) ||
           std::ranges::any_of(children, [&](const auto& child) { return child->Search(found, inactive); });
}

// The loops below go by index because what they call may add components or children.

void Node::Notify(void (Component::*change)()) {
    for (size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (components[i]->IsLive()) Lifecycle::Step(*components[i], change);
    }
}

// Goes through the whole subtree, since the chain of ancestors changed for each node in it.
void Node::NotifyParentChanged() {
    Notify(&Component::OnParentChanged);
    for (size_t i = 0; Node* child = Child(i); ++i) child->NotifyParentChanged();
}

void Node::ChildrenChanged() {
    Notify(&Component::OnChildrenChanged);
}

}  // namespace corvel
