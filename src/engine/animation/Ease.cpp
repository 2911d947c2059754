/*
 * Works out easings by looking up a shape function in a table whose row numbers are the values of
 * `Ease`. `Eased` deals with the ends itself, so it calls a shape only for progress between 0 and
 * 1.
 */
#include "engine/animation/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace corvel {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Each shape is given as it eases in; the other two forms are made from that.
using Shape = float (*)(float);

template <int exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(exponent));
}

float Sine(float t) {
    return 1 - std::cos(t * pi / 2);
}

// Dips below 0 first: at 0.5 it is 0.25 * (1.35 - 1.7) = -0.0875, so `Out` gives 1.0875 there.
float Back(float t) {
    constexpr float pull = 1.7F;  // overshoots by a tenth
    return t * t * ((pull + 1) * t - pull);
}

float Elastic(float t) {
    constexpr float swings = 3;
    return Power<4>(t) * std::cos((1 - t) * swings * 2 * pi);
}

// The half hop makes the cosine 0 at the start, and the magnitude turns each swing into a bounce
// off 0.
float Bounce(float t) {
    constexpr float hops = 3.5F;
    return t * t * std::abs(std::cos((1 - t) * hops * pi));
}

// Turns the shape back to front and upside down: squared, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
template <Shape in>
float Out(float t) {
    return 1 - in(1 - t);
}

// Two halves that meet at 0.5: squared, 0.25 gives 0.125 and 0.75 gives 0.875.
template <Shape in>
float InOut(float t) {
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct Easing {
    Ease ease;
    std::string_view name;
    Shape shape;
};

constexpr std::array easings{
    Easing{Ease::Linear, "Linear", Power<1>},
    Easing{Ease::InSine, "InSine", Sine},
    Easing{Ease::OutSine, "OutSine", Out<Sine>},
    Easing{Ease::InOutSine, "InOutSine", InOut<Sine>},
    Easing{Ease::InQuad, "InQuad", Power<2>},
    Easing{Ease::OutQuad, "OutQuad", Out<Power<2>>},
    Easing{Ease::InOutQuad, "InOutQuad", InOut<Power<2>>},
    Easing{Ease::InCubic, "InCubic", Power<3>},
    Easing{Ease::OutCubic, "OutCubic", Out<Power<3>>},
    Easing{Ease::InOutCubic, "InOutCubic", InOut<Power<3>>},
    Easing{Ease::OutQuart, "OutQuart", Out<Power<4>>},
    Easing{Ease::InBack, "InBack", Back},
    Easing{Ease::OutBack, "OutBack", Out<Back>},
    Easing{Ease::OutElastic, "OutElastic", Out<Elastic>},
    Easing{Ease::OutBounce, "OutBounce", Out<Bounce>},
};
// Only the last row is compared with the size, so an enumerator added after it needs its row added
// by hand, or `at` throws for it.
static_assert(std::ranges::is_sorted(easings, {}, &Easing::ease) &&
                  static_cast<std::size_t>(easings.back().ease) == easings.size() - 1,
              "the table is indexed by Ease");

const Easing& EasingOf(Ease ease) {
    return easings.at(static_cast<std::size_t>(ease));
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress >= 1) return 1;
    return progress > 0 ? EasingOf(ease).shape(progress) : 0;
}

std::string_view EaseName(Ease ease) {
    return EasingOf(ease).name;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    const auto found = std::ranges::find(easings, name, &Easing::name);
    return found != easings.end() ? std::optional(found->ease) : std::nullopt;
}

}  // namespace corvel
