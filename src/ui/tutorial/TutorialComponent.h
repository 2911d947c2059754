#pragma once

#include <functional>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "ui/tutorial/TutorialPosition.h"

namespace corvel {

class Canvas;
class Graphic;
class OpacityGroup;
class Tutorial;

/// One part of a tutorial. It reports once when it has entered and once when it has left, perhaps inside the call.
class TutorialComponent : public Component {
public:
    /// Raised just before the reports. The second of each pair is for the scene's own wiring.
    Signal<> OnComponentStarted;
    Signal<> ComponentStartedEvent;
    Signal<> OnComponentEnded;
    Signal<> ComponentEndedEvent;

    /// A part with a target stays on it when it moves, as it does when the window is resized or turned.
    bool followsTarget = false;

    virtual void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) = 0;
    virtual void EndComponent(Action afterAnimationCallback) { ReportEnded(afterAnimationCallback); }
    /// Every part has entered.
    virtual void TutorialStartedAfterAnimations() {}
    /// The tutorial has finished or was cancelled: whatever still runs is stopped. An override calls it.
    virtual void TutorialFinishedAfterAnimations();

    /// While it holds, the tutorial puts off a finish.
    virtual bool IsAnimating() const;
    /// The seconds that a transition takes, and those that it waits first.
    virtual float AnimTime() const { return 0; }
    virtual float AnimationDelay() const { return 0; }

    /// Linear transitions in scaled time. One whose target is already in another only calls `onFinish`.
    Task LerpAlphaColor(Ref<Graphic> target, float initial, float destination, Action onFinish);
    Task LerpAlphaColor(Ref<OpacityGroup> target, float initial, float destination, Action onFinish);
    Task LerpScale(Ref<Node> target, Vec2 initial, Vec2 destination, Action onFinish);

    static Canvas* GetRootCanvasOf(const Node& node);
    /// The world position at which this part covers the target; its own position for a target that is not set.
    Vec2 GiveMeCorrectPosition(const TutorialPosition& position) const;

protected:
    void ReportStarted(const Action& report) const;
    void ReportEnded(const Action& report) const;

    /// The size at which `cover`, before its own scale, is as large on the screen as `target`.
    static Vec2 SizeToCover(const Node& target, const Node& cover);

private:
    using Targets = std::vector<Ref<Object>>;

    Task Transition(Targets* running, Ref<Object> target, std::function<void(float)> apply, Action onFinish);

    Targets GraphicsBeingAnimated;
    Targets CGBeingAnimated;
    Targets RTBeingAnimated;
};

}  // namespace corvel
