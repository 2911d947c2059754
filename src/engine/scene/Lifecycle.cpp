/*
 * Decides when components are created, enabled, run, disabled and destroyed. Changes to switches
 * or to the tree end in a `Refresh`, which recomputes activity and runs the resulting steps inside
 * the call. Components that go live are queued in the lists below, which the first-frame and frame
 * runs work through. Destruction is split: `Doom` only queues, and `DestroyDoomed` later runs the
 * last steps, empties the `Ref`s and frees the memory.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tasks.h"

namespace corvel {
namespace {

std::vector<Ref<Component>> awaitingFirstFrame;
std::vector<Ref<Component>> takingFrames;
std::vector<Ref<Component>> doomedComponents;
std::vector<Ref<Node>> doomedNodes;

}  // namespace

void Lifecycle::Refresh(Node& node) {
    const bool active = node.active && !node.dormant && (!node.parent || node.parent->activeInHierarchy);
    if (active == node.activeInHierarchy) return;

    // The whole subtree is flagged and its components collected before the first step runs, as a
    // step may add to the containers being walked. Two passes follow, so each `OnCreate` here
    // comes before the first `OnEnable`, and the second pass judges by whatever state the first
    // left.
    std::vector<Component*> affected;
    SpreadActivity(node, active, affected);
    ++Node::treeVersion;
    for (Component* component : affected) {
        if (active) {
            Create(*component);
        } else {
            Tasks::StopAll(*component);
        }
    }
    for (Component* component : affected) Refresh(*component);
    if (node.parent) node.parent->ChildrenChanged();
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    Component::LifeState& state = component.lifeState;
    const bool live = state.enabled && state.created && !state.dying && component.hostNode->activeInHierarchy;
    // The new state is stored before the step runs, so a nested call from `OnEnable` or
    // `OnDisable` does not repeat it.
    if (std::exchange(state.live, live) == live) return;

    ++Node::treeVersion;
    // Switching off and on again before the first frame queues a component twice; `started` lets
    // only one entry take effect.
    if (live && !state.started) awaitingFirstFrame.emplace_back(component);
    if (live && state.takesFrames && !std::exchange(state.listedForFrames, true)) takingFrames.emplace_back(component);
    Step(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::RunFirstFrameSteps() {
    // Taking the list out leaves steps free to queue more, and the loop gives those their first
    // frame in this same call. An entry that is not live is dropped, and queued again when it next
    // goes live.
    while (!awaitingFirstFrame.empty()) {
        for (const Ref<Component>& component : std::exchange(awaitingFirstFrame, {})) {
            if (component && component->IsLive() && !std::exchange(component->lifeState.started, true)) {
                Step(*component, &Component::OnFirstFrame);
            }
        }
    }
}

void Lifecycle::RunFrameSteps() {
    // Clearing the flag lets a component be listed again when it returns. One that went off and on
    // since the last run keeps its single entry.
    std::erase_if(takingFrames, [](const Ref<Component>& component) {
        if (component && !component->IsLive()) component->lifeState.listedForFrames = false;
        return !component || !component->IsLive();
    });
    // The count is fixed up front, so components enabled by an `OnFrame` wait for the next run.
    // Indexing survives growth of the list.
    for (size_t i = 0, count = takingFrames.size(); i < count; ++i) {
        Component& component = *takingFrames[i];
        if (component.IsLive() && component.lifeState.started) Step(component, &Component::OnFrame);
    }
}

void Lifecycle::Doom(Node& node) {
    if (!std::exchange(node.doomed, true)) doomedNodes.emplace_back(node);
}

void Lifecycle::Doom(Component& component) {
    // Dooming twice is harmless: `Remove` expires the component, so the second entry is found
    // empty.
    doomedComponents.emplace_back(component);
}

void Lifecycle::DestroyDoomed() {
    // An `OnDestroy` may doom more, so this repeats until both lists are empty.
    while (!doomedComponents.empty() || !doomedNodes.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) Remove(*component);
        }
        for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
            Node* doomed = node.Get();
            // Empty when an ancestor in the same batch went first. Scene roots have no parent and
            // are not taken down here.
            if (!doomed || !doomed->parent) continue;
            Dismantle(*doomed);
            // The returned owner is discarded, which frees the subtree at this point.
            doomed->Detach();
        }
    }
    Tasks::DropEnded();
}

void Lifecycle::Dismantle(Node& node) {
    // Being dormant overrides the node's own switch, so no later step can bring the subtree back
    // to life.
    node.dormant = true;
    Refresh(node);
    for (Component* component : node.GetAllInChildren<Component>(Inactive::Include)) Finish(*component);
    Tasks::DropEnded();
    // Comes after the last `OnDestroy`, so those steps can still follow a `Ref` to their
    // neighbours.
    ExpireAll(node);
    ++Node::treeVersion;
}

void Lifecycle::BroadcastPause(bool paused) {
    for (Component* component : CreatedAndActive()) Contained("pause", [&] { component->OnPause(paused); });
}

void Lifecycle::BroadcastFocus(bool focused) {
    for (Component* component : CreatedAndActive()) Contained("focus", [&] { component->OnFocus(focused); });
}

void Lifecycle::BroadcastQuit() {
    for (Component* component : CreatedAndActive()) Step(*component, &Component::OnQuit);
}

void Lifecycle::Step(Component& component, void (Component::*step)()) {
    try {
        (component.*step)();
    } catch (...) {
        LogCurrentException(component.GetNode().Path());
    }
}

void Lifecycle::SpreadActivity(Node& node, bool activeInHierarchy, std::vector<Component*>& affected) {
    node.activeInHierarchy = activeInHierarchy;
    for (Component& component : node.Components()) affected.push_back(&component);
    for (Node& child : node.Children()) {
        // What lies below a child that is switched off or dormant is inactive already and stays
        // so.
        if (child.active && !child.dormant) SpreadActivity(child, activeInHierarchy, affected);
    }
}

void Lifecycle::Create(Component& component) {
    Component::LifeState& state = component.lifeState;
    if (state.created || state.dying || !component.hostNode->activeInHierarchy) return;
    // Set before the step, so a `Refresh` from within `OnCreate` cannot run it again. The
    // component's own switch plays no part: a disabled one is created too.
    state.created = true;
    Step(component, &Component::OnCreate);
}

void Lifecycle::Finish(Component& component) {
    // With `dying` set, the `Refresh` below can only turn the component off. `OnDestroy` then runs
    // only if `OnCreate` did.
    if (std::exchange(component.lifeState.dying, true)) return;
    Refresh(component);
    if (component.lifeState.created) Step(component, &Component::OnDestroy);
    Tasks::StopAll(component);
}

void Lifecycle::ExpireAll(Node& node) {
    node.Expire();
    for (Component& component : node.Components()) component.Expire();
    for (Node& child : node.Children()) ExpireAll(child);
}

void Lifecycle::Remove(Component& component) {
    Finish(component);
    Tasks::DropEnded();
    component.Expire();
    auto& components = component.GetNode().components;
    // Looked up after the steps, which may have added components. The owner is moved out first, so
    // the destructor runs on return, when the list is whole again.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> removed = std::move(*place);
    components.erase(place);
    ++Node::treeVersion;
}

std::vector<Component*> Lifecycle::CreatedAndActive() {
    std::vector<Component*> all = Scenes::FindAll<Component>();
    std::erase_if(all, [](const Component* component) { return !component->lifeState.created; });
    return all;
}

}  // namespace corvel
