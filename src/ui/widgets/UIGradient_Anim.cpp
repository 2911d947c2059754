/*
 * Drives a set of gradients from one task that adds a share of the cycle each frame and writes it
 * out as offset, angle or both. The gradients hold the values themselves; this component reads the
 * first and writes to all. New values reach the screen only because the images are marked dirty
 * after each step. Enabling fills empty lists and may start the task, and disabling stops it.
 */
#include "ui/widgets/UIGradient_Anim.h"

#include "engine/base/Time.h"

namespace corvel {

namespace {

using Movable = IUI_GrandientAnimable;
using Colored = IUI_GrandientAnimable_HasColors;

}  // namespace

template <class T>
std::vector<T*> UIGradient_Anim::Gradients() const {
    // The list is built anew on each call, so it leaves out components that are gone or of another
    // kind, and its order is that of myGrads.
    std::vector<T*> found;
    for (const Ref<Component>& component : myGrads) {
        if (auto* gradient = dynamic_cast<T*>(component.Get())) found.push_back(gradient);
    }
    return found;
}

float UIGradient_Anim::offset() const {
    const auto gradients = Gradients<Movable>();
    return gradients.empty() ? 0 : gradients.front()->m_offset();
}

void UIGradient_Anim::SetOffset(float value) {
    for (Movable* gradient : Gradients<Movable>()) gradient->SetOffset(Clamp01(value));
}

float UIGradient_Anim::angle() const {
    const auto gradients = Gradients<Movable>();
    // The inverse of SetAngle: 90 degrees reads as 270 / 360 = 0.75, and Lerp(-180, 180, 0.75) is
    // 90 again.
    return gradients.empty() ? 0 : (gradients.front()->m_angle() + 180) / 360;
}

void UIGradient_Anim::SetAngle(float value) {
    for (Movable* gradient : Gradients<Movable>()) gradient->SetAngle(Lerp(-180, 180, value));
}

Color UIGradient_Anim::color1() const {
    const auto gradients = Gradients<Colored>();
    return gradients.empty() ? Color::White() : gradients.front()->m_color1();
}

void UIGradient_Anim::SetColor1(Color value) {
    for (Colored* gradient : Gradients<Colored>()) gradient->SetColor1(value);
}

Color UIGradient_Anim::color2() const {
    const auto gradients = Gradients<Colored>();
    return gradients.empty() ? Color::White() : gradients.front()->m_color2();
}

void UIGradient_Anim::SetColor2(Color value) {
    for (Colored* gradient : Gradients<Colored>()) gradient->SetColor2(value);
}

void UIGradient_Anim::Play() {
    if (!Animation) Animation = Start(Cycle());
}

void UIGradient_Anim::Stop() {
    Animation.Stop();
}

void UIGradient_Anim::SwitchColors() {
    // An angle needs no swap when it wraps, since -180 and 180 degrees are the same direction.
    if (!Animate_Offset) return;
    const Color first = color1();
    SetColor1(color2());
    SetColor2(first);
}

void UIGradient_Anim::SetImagesDirty() {
    for (const Ref<Graphic>& image : myImages) {
        if (image) image->MarkDirty();
    }
}

void UIGradient_Anim::OnEnable() {
    // Both answers are taken before the loop, because the lists grow inside it and would no longer
    // be empty after the first find.
    const bool findsGradients = myGrads.empty();
    const bool findsImages = myImages.empty();
    for (Component& component : GetNode().Components()) {
        if (findsGradients && dynamic_cast<Movable*>(&component)) myGrads.emplace_back(component);
        if (auto* image = dynamic_cast<Graphic*>(&component); findsImages && image) myImages.emplace_back(image);
    }
    if (StartOnEnable) Play();
}

Task UIGradient_Anim::Cycle() {
    float progress = offset();
    while (true) {
        co_await NextFrame();
        // A cycle time of zero or less holds the progress still instead of dividing by it.
        const float step = OnCicleTime > 0 ? Time::Delta() / OnCicleTime : 0;
        progress += ReverseAnim ? -step : step;
        if (ReverseAnim ? progress < 0 : progress > 1) {
            // Going forward, 1.01 becomes 0.01, which keeps the excess. Colours and offset change
            // in the same frame, and offset 1 looks like offset 0 with the colours exchanged, so
            // no jump is seen.
            progress += ReverseAnim ? 1 : -1;
            SwitchColors();
        }
        if (Animate_Offset) SetOffset(progress);
        if (Animate_Angle) SetAngle(progress);
        SetImagesDirty();
    }
}

}  // namespace corvel
