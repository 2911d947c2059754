#pragma once

#include <optional>
#include <string_view>

namespace corvel {

/// How a change is spread over its time. "In" starts slowly and "Out" ends slowly. "Back" and "Elastic" overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// The share of the change made at `progress`: exactly 0 up to progress 0, exactly 1 from progress 1 on.
float Eased(Ease ease, float progress);

std::string_view EaseName(Ease ease);
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace corvel
