#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace corvel {

/// A value over time. Before the first key and after the last it holds their values.
template <class T>
class Keyframes {
public:
    struct Key {
        float time = 0;
        T value{};
        /// How the value gets here from the key before.
        Ease ease = Ease::Linear;
    };

    /// Always `T{}`.
    Keyframes() = default;
    Keyframes(std::initializer_list<Key> keys) : Keyframes(std::vector<Key>(keys)) {}
    /// Keys of one time keep their order, and make a jump.
    explicit Keyframes(const std::vector<Key>& values) {
        for (const Key& key : values) keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Key::time), key);
    }

    T Evaluate(float time) const {
        if (keys.empty()) return T{};
        auto next = keys.begin();
        while (next != keys.end() && next->time <= time) ++next;
        if (next == keys.begin()) return next->value;
        const Key& last = *(next - 1);
        if (next == keys.end()) return last.value;
        return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
    }

    /// In order of time.
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

/// A number over time, most often over a progress from 0 to 1. For its JSON form see `CurveForm.h`.
///
///     Curve flight = Ease::OutCubic;
///     Curve pop{{0, 0}, {0.6F, 1.2F, Ease::OutQuad}, {1, 1, Ease::InOutSine}};
class Curve : public Keyframes<float> {
public:
    using Keyframes::Keyframes;

    /// From 0 at 0 to 1 at 1.
    Curve(Ease ease = Ease::Linear) : Keyframes{{0, 0}, {1, 1, ease}} {}

    static Curve Constant(float value) { return Curve(std::vector<Key>{{0, value}}); }
};

/// A colour over a progress from 0 to 1. White unless given keys.
using ColorGradient = Keyframes<Color>;

}  // namespace corvel
