/*
 * Follows one press from down to release and calls the handlers of the nodes it concerns.
 * `Dispatch` takes the pointer's touch from `Input`, finds the topmost graphic under it, and
 * climbs to the nearest node with live handlers of the kind needed. The file-wide `press`
 * remembers between frames which nodes were pressed, hovered or may be dragged. Touch phases last
 * until the next `Input::BeginFrame`, so a second `Dispatch` before it would deliver the same
 * events again.
 */
#include "engine/input/PointerEvents.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/draw/DrawOrder.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Node.h"

namespace corvel {
namespace {

/// What the pointer has been dealing with since it went down.
struct Press {
    Vec2 origin{0};
    // Emptied when a drag on another node takes over, which also rules out a click.
    Ref<Node> pressed;
    Ref<Node> hovered;
    Ref<Node> draggable;
    bool dragging = false;
};

Press press;

/// A share of the screen, so that a tap may wobble as much on a dense display as on a coarse one.
float DragThreshold() {
    // On a screen of 1920 by 1080 this comes to about 19 pixels.
    constexpr float shareOfShorterSide = 0.018F;
    const Vec2 screen(Screen::Size());
    return std::min(screen.x, screen.y) * shareOfShorterSide;
}

Node* NodeAt(Vec2 point) {
    const Graphic* graphic = TopmostGraphicAt(point);
    return graphic ? &graphic->GetNode() : nullptr;
}

template <class Handler>
std::vector<Component*> LiveHandlers(const Node& node) {
    std::vector<Component*> handlers;
    for (Component& component : node.Components()) {
        if (component.IsLive() && dynamic_cast<Handler*>(&component)) handlers.push_back(&component);
    }
    return handlers;
}

template <class Handler>
Node* NearestWith(Node* node) {
    while (node && LiveHandlers<Handler>(*node).empty()) node = node->Parent();
    return node;
}

template <class Handler, class Param, class Arg>
void Send(const Ref<Node>& node, void (Handler::*method)(Param), const Arg& argument) {
    if (!node) return;
    for (Component* component : LiveHandlers<Handler>(*node)) {
        // Asked again because a handler called earlier in this loop may have switched this one
        // off.
        if (!component->IsLive()) continue;
        Contained("a pointer handler", [&] { (dynamic_cast<Handler&>(*component).*method)(argument); });
    }
}

void Hover(Node* node, const PointerEvent& event) {
    if (press.hovered == node) return;
    // `hovered` already holds the new node while the old one hears its exit.
    Send(std::exchange(press.hovered, node), &HoverHandler::OnPointerExit, event);
    Send(press.hovered, &HoverHandler::OnPointerEnter, event);
}

void Begin(const PointerEvent& event) {
    press.pressed = NearestWith<PressHandler>(event.over.Get());
    press.draggable = NearestWith<DragHandler>(event.over.Get());
    Send(press.pressed, &PressHandler::OnPointerDown, event);
}

void Drag(const PointerEvent& event) {
    if (!press.dragging && press.draggable && glm::distance(event.position, press.origin) > DragThreshold()) {
        press.dragging = true;
        // A node that handles both presses and drags keeps its press, so it can still get a click
        // after the drag if the pointer is released over it.
        if (press.pressed != press.draggable) Send(std::exchange(press.pressed, {}), &PressHandler::OnPointerUp, event);
        Send(press.draggable, &DragHandler::OnBeginDrag, event);
    }
    if (press.dragging) Send(press.draggable, &DragHandler::OnDrag, event);
}

void End(const PointerEvent& event, bool mayClick) {
    // Decided before the up is sent, since that handler may change which node is found here. If
    // both sides are null, `Send` has nobody to call.
    const bool click = mayClick && press.pressed == NearestWith<PressHandler>(event.over.Get());
    Send(press.pressed, &PressHandler::OnPointerUp, event);
    if (click) Send(press.pressed, &PressHandler::OnPointerClick, event);
    if (press.dragging) Send(press.draggable, &DragHandler::OnEndDrag, event);
    Hover(nullptr, event);
}

void DispatchPointer(const Touch& pointer) {
    // Starting afresh drops whatever an earlier press left behind.
    if (pointer.phase == TouchPhase::Began) press = {.origin = pointer.position};
    const PointerEvent event{pointer.position, press.origin, pointer.movement, NodeAt(pointer.position)};

    // Hovering is settled before `Begin`, which gives the promised enter before the down; `End`
    // sends the exit last.
    Hover(NearestWith<HoverHandler>(event.over.Get()), event);
    if (pointer.phase == TouchPhase::Began) Begin(event);
    // Comes before `End`, so a quick flick whose movement arrives with its release still gets a
    // begin, a drag and an end in one frame.
    if (pointer.movement != Vec2(0)) Drag(event);
    if (pointer.IsOver()) End(event, pointer.phase == TouchPhase::Ended);
}

}  // namespace

void PointerEvents::Dispatch() {
    if (const Touch* pointer = Input::PointerTouch()) DispatchPointer(*pointer);
    for (const WheelEvent& turn : Input::WheelTurns()) {
        // Uses the place of the turn itself, so the wheel works without a pointer being down.
        Send(NearestWith<WheelHandler>(NodeAt(turn.position)), &WheelHandler::OnWheel, turn.notches);
    }
}

Node* PointerEvents::PressTargetOf(Node& node) {
    return NearestWith<PressHandler>(&node);
}

Node* PointerEvents::PressTargetAt(Vec2 point) {
    return NearestWith<PressHandler>(NodeAt(point));
}

}  // namespace corvel
