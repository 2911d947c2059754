/*
 * Fades and scales the parts of a tutorial, passes on their reports, and works out where and how
 * large a part must be to cover its target. The `Lerp` methods wrap one setter each and hand it to
 * `Transition` with the list of targets of that kind. Those lists are the shared state:
 * `Transition` adds and removes its target, `IsAnimating` reads them, and
 * `TutorialFinishedAfterAnimations` stops the tasks and empties them.
 */
#include "ui/tutorial/TutorialComponent.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/OpacityGroup.h"

namespace corvel {
namespace {

// A node under no canvas counts as well, so a plain scene object is taken to be in world space.
bool IsCameraDrawn(const Canvas* canvas) {
    return !canvas || canvas->Mode() == CanvasMode::World || canvas->Viewer();
}

}  // namespace

// A stopped transition never reaches its own `erase`. Left in its list, the target would keep
// `IsAnimating` true and have its next transition skipped.
void TutorialComponent::TutorialFinishedAfterAnimations() {
    StopAllTasks();
    GraphicsBeingAnimated.clear();
    CGBeingAnimated.clear();
    RTBeingAnimated.clear();
}

bool TutorialComponent::IsAnimating() const {
    return !GraphicsBeingAnimated.empty() || !CGBeingAnimated.empty() || !RTBeingAnimated.empty();
}

Task TutorialComponent::LerpAlphaColor(Ref<Graphic> target, float initial, float destination, Action onFinish) {
    const auto apply = [=](float progress) { target->SetAlpha(Lerp(initial, destination, progress)); };
    return Transition(&GraphicsBeingAnimated, target, apply, std::move(onFinish));
}

Task TutorialComponent::LerpAlphaColor(Ref<OpacityGroup> target, float initial, float destination, Action onFinish) {
    const auto apply = [=](float progress) { target->alpha = Lerp(initial, destination, progress); };
    return Transition(&CGBeingAnimated, target, apply, std::move(onFinish));
}

Task TutorialComponent::LerpScale(Ref<Node> target, Vec2 initial, Vec2 destination, Action onFinish) {
    const auto apply = [=](float progress) { target->SetScale(Lerp(initial, destination, progress)); };
    return Transition(&RTBeingAnimated, target, apply, std::move(onFinish));
}

Task TutorialComponent::Transition(Targets* running, Ref<Object> target, std::function<void(float)> apply,
                                   Action onFinish) {
    // A null target, or one already running, falls through to the callback, so whoever counts the
    // callbacks still gets this one.
    if (target && std::ranges::count(*running, target) == 0) {
        running->push_back(target);
        // Shows the initial value during the delay too.
        apply(0);
        if (const float delay = AnimationDelay(); delay > 0) co_await Seconds(delay);
        for (float progress = 0; target && progress < 1 && !Approximately(progress, 1);) {
            apply(progress);
            // With 0.25 seconds and frames of 0.05, the values applied are 0, 0.2, 0.4, 0.6 and
            // 0.8, and then 1 after the loop. A time of 0 adds 1 at once and so ends after one
            // frame.
            progress += AnimTime() > 0 ? Time::Delta() / AnimTime() : 1;
            co_await NextFrame();
        }
        if (target) apply(1);
        // Before the callback, which may start another transition of the same target.
        std::erase(*running, target);
    }
    Call(onFinish);
}

Canvas* TutorialComponent::GetRootCanvasOf(const Node& node) {
    return Canvas::RootOf(node);
}

Vec2 TutorialComponent::GiveMeCorrectPosition(const TutorialPosition& position) const {
    const Node* target = position.GetNode();
    if (!target) return GetNode().WorldPosition();

    const Vec2 point = target->WorldPosition();
    const bool inWorld = IsCameraDrawn(GetRootCanvasOf(GetNode()));
    const bool targetInWorld = !position.IsRectangle() || IsCameraDrawn(GetRootCanvasOf(*target));
    // In one space the point holds as it is. Otherwise one side is in the camera's world and the
    // other on a screen canvas, whose world positions serve as screen positions.
    if (inWorld == targetInWorld) return point;

    const Camera* camera = Camera::Main();
    if (!camera) return Canvas::ScreenToWorld(GetNode(), Canvas::WorldToScreen(*target, point));
    return inWorld ? camera->ScreenToWorld(point) : camera->WorldToScreen(point);
}

void TutorialComponent::ReportStarted(const Action& report) const {
    OnComponentStarted.Raise();
    ComponentStartedEvent.Raise();
    Call(report);
}

void TutorialComponent::ReportEnded(const Action& report) const {
    OnComponentEnded.Raise();
    ComponentEndedEvent.Raise();
    Call(report);
}

Vec2 TutorialComponent::SizeToCover(const Node& target, const Node& cover) {
    const auto pixelsPerUnit = [](const Node& node) {
        const auto onScreen = [&node](Vec2 local) { return Canvas::WorldToScreen(node, node.ToWorld(local)); };
        const Vec2 origin = onScreen({0, 0});
        constexpr float span = 1024;
        return Vec2(glm::distance(origin, onScreen({span, 0})), glm::distance(origin, onScreen({0, span}))) / span;
    };
    // Measured on the parent, since the cover's own scale may be 0 as it enters. A target 100 wide
    // at 2 pixels per unit, under a parent at 0.5, gives 100 * 2 / 0.5 = 400. The cover must have
    // a parent.
    const Vec2 own = pixelsPerUnit(*cover.Parent());
    // A parent scaled to 0 would divide by zero, so the target's plain size is used.
    return own.x > 0 && own.y > 0 ? target.Size() * pixelsPerUnit(target) / own : target.Size();
}

}  // namespace corvel
