#include "engine/layout/Layout.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/draw/Canvas.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/scene/Node.h"

namespace corvel {
namespace {

/// Layouts that keep disturbing each other carry on in the next frame instead of hanging this one.
constexpr int maxRounds = 16;

std::vector<Ref<Node>> marked;
std::vector<Action> waitingForSettled;
Ref<Node> rootInProgress;

template <class T>
T* Enabled(const Node& node) {
    T* component = node.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// The topmost node whose layout depends on this one, through an unbroken chain of groups.
Node& RootOf(Node& node) {
    Node* root = &node;
    while (root->Parent() && Enabled<LayoutGroup>(*root->Parent()) && !LayoutElement::IsIgnored(*root)) {
        root = root->Parent();
    }
    return *root;
}

int DepthOf(const Node* node) {
    return node->Parent() ? DepthOf(node->Parent()) + 1 : 0;
}

void Arrange(Node& node, Axis axis) {
    if (auto* fitter = Enabled<ContentSizeFitter>(node)) fitter->Arrange(axis);
    if (auto* group = Enabled<LayoutGroup>(node)) {
        group->Arrange(axis);
        for (Node* child : group->LayoutChildren()) Arrange(*child, axis);
    }
}

void Rebuild(Node& root) {
    rootInProgress = root;
    Contained("layout", [&root] {
        Arrange(root, Axis::Horizontal);
        Arrange(root, Axis::Vertical);
    });
    rootInProgress = nullptr;
}

/// Outer layouts come first, as they decide how much room the inner ones have.
std::vector<Node*> TakeMarkedRoots() {
    std::vector<Node*> roots;
    std::unordered_set<Node*> seen;
    for (const Ref<Node>& node : std::exchange(marked, {})) {
        if (!node) continue;
        Node& root = RootOf(*node);
        if (root.IsActiveInHierarchy() && seen.insert(&root).second) roots.push_back(&root);
    }
    std::ranges::sort(roots, {}, DepthOf);
    return roots;
}

}  // namespace

void Layout::MarkDirty(Node& node) {
    // A rebuild resizes the very nodes that it lays out, which is no reason for another.
    if (rootInProgress && rootInProgress == &RootOf(node)) return;
    if (marked.empty() || marked.back() != &node) marked.emplace_back(node);
}

void Layout::Flush() {
    if (rootInProgress) return;
    Canvas::FitAll();
    for (int round = 0; round < maxRounds; ++round) {
        if (!marked.empty()) {
            for (Node* root : TakeMarkedRoots()) Rebuild(*root);
        } else if (!waitingForSettled.empty()) {
            for (const Action& action : std::exchange(waitingForSettled, {})) Contained("after layout", action);
        } else {
            return;
        }
    }
}

void Layout::RebuildNow(Node& node) {
    if (rootInProgress) return MarkDirty(node);
    Canvas::FitAll();
    Rebuild(node.IsActive() ? RootOf(node) : node);
    Flush();
}

void Layout::WhenSettled(Action action) {
    if (action) waitingForSettled.push_back(std::move(action));
}

std::optional<Extent> Layout::Measure(const Node& node, Axis axis) {
    std::optional<Extent> extent;
    for (const Component& component : node.Components()) {
        const auto* source = dynamic_cast<const LayoutSource*>(&component);
        if (source && component.IsEnabled()) extent = Larger(extent.value_or(Extent()), source->Measure(axis));
    }
    if (const auto* element = Enabled<LayoutElement>(node)) extent = element->Correct(extent, axis);
    if (extent) extent->preferred = std::max(extent->preferred, extent->min);
    return extent;
}

}  // namespace corvel
