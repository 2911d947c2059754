#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote_config/RemoteConfigModel.h"

namespace corvel {

/// The rotating hint sale.
struct Rotatory_RCSettings : RemoteConfigModelOf<Rotatory_RCSettings> {
    static constexpr std::string_view RC_KEY = "ROTATORY";

    int hoursToRotate = 3;
    /// The kinds of hint, in the order in which they go on sale.
    std::vector<std::string> hintsRotation;
    float hintDiscount = 0.5F;
    /// 0 or less: no limit.
    int amountOfHintsPerRotation = 0;

    int HoursToRotate() const { return std::max(hoursToRotate, 1); }
    const std::vector<std::string>& HintsRotation() const { return hintsRotation; }
    float HintDiscount() const { return std::clamp(hintDiscount, 0.0F, 1.0F); }
    int AmountOfHintsPerRotation() const { return amountOfHintsPerRotation; }

    void Describe(Members& m) {
        m("hoursToRotate", hoursToRotate);
        m("hintsRotation", hintsRotation);
        m("hintDiscount", hintDiscount);
        m("amountOfHintsPerRotation", amountOfHintsPerRotation);
    }
};

}  // namespace corvel
