#pragma once

#include <array>
#include <optional>

#include "engine/layout/Alignment.h"
#include "engine/layout/LayoutComponent.h"

namespace corvel {

enum class SizeFit { Unconstrained, Preferred };

/// Sizes its node to what the text or group on it asks for. The node grows about its pivot.
class ContentSizeFitter : public LayoutComponent {
public:
    explicit ContentSizeFitter(SizeFit width = SizeFit::Preferred, SizeFit height = SizeFit::Preferred)
        : fits{width, height} {}

    SizeFit Fit(Axis axis) const { return fits[Index(axis)]; }

    /// The size that the node is to have; none on an unconstrained axis.
    std::optional<float> FittedSize(Axis axis) const;
    void Arrange(Axis axis);

protected:
    void OnResized() override { MarkDirty(); }

private:
    std::array<SizeFit, 2> fits;
};

}  // namespace corvel
