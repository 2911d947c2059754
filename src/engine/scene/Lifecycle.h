#pragma once

#include <vector>

namespace corvel {

class Component;
class Node;

/// Takes components through their steps. Any step may switch, add or move things, so each is decided from the state at
/// that moment. Nothing is freed outside `DestroyDoomed` and `Dismantle`, which no step can reach.
class Lifecycle {
public:
    /// Brings a subtree in line with its switches.
    static void Refresh(Node& node);
    /// Creates, enables or disables one component, as its switch and its node ask.
    static void Refresh(Component& component);

    static void RunFirstFrameSteps();
    static void RunFrameSteps();

    static void Doom(Node& node);
    static void Doom(Component& component);
    static void DestroyDoomed();
    /// Disables and destroys a subtree's components and empties every `Ref` into it. It can then be freed.
    static void Dismantle(Node& node);

    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);
    static void BroadcastQuit();

    /// Runs one step of a component, logging what it throws.
    static void Step(Component& component, void (Component::*step)());

private:
    static void SpreadActivity(Node& node, bool activeInHierarchy, std::vector<Component*>& affected);
    static void Create(Component& component);
    static void Finish(Component& component);
    static void ExpireAll(Node& node);
    static void Remove(Component& component);
    static std::vector<Component*> CreatedAndActive();
};

}  // namespace corvel
