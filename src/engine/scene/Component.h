#pragma once

#include "engine/base/Action.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/scene/Task.h"

namespace corvel {

class Node;

/// A piece of behaviour on a node, made by `Node::Add`. Its constructor runs before it has a node: reach for the node,
/// other components and singletons from `OnCreate` on. An error thrown in a step is logged and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *hostNode; }

    /// The component's own switch. While it is off the component takes no steps, but its tasks go on.
    bool IsEnabled() const { return lifeState.enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: switched on, on a node that is active in the hierarchy.
    bool IsLive() const { return lifeState.live; }

    /// Removes this component, not its node, at the end of the frame.
    void Destroy();

    /// Runs the task's first step now and the others in later frames, until it ends or the node is switched off. On an
    /// inactive node it does nothing.
    TaskHandle Start(Task task);
    void StopAllTasks();

    /// Starts a task that waits, then runs `action`.
    TaskHandle After(Waiter wait, Action action);

protected:
    /// Once, when the node is first active, whether or not the component is enabled. Everything that becomes active
    /// together is created before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnFrame` and before the node is first drawn; never inside the call that enabled it.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. `Ref`s to it still hold.
    virtual void OnDestroy() {}

    /// The application's notifications, given to created components on active nodes.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    // Changes of the node, given to live components.

    /// Its size or its pivot has changed.
    virtual void OnResized() {}
    virtual void OnChildResized() {}
    /// A child was added, removed, reordered, or switched on or off.
    virtual void OnChildrenChanged() {}
    /// The node or one of its ancestors has moved under another parent.
    virtual void OnParentChanged() {}

private:
    friend class Node;
    friend class Lifecycle;
    friend class Tasks;

    struct LifeState {
        bool enabled = true;
        bool created = false;
        bool live = false;
        bool started = false;
        bool dying = false;
        bool takesFrames = false;
        bool listedForFrames = false;
        int runningTasks = 0;
    };

    Node* hostNode = nullptr;
    LifeState lifeState;
};

}  // namespace corvel
