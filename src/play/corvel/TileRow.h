#pragma once

#include "engine/layout/LayoutGroup.h"

namespace corvel {

/// Lines its children up in its middle as equal squares: as high as the row, or smaller if there are too many for that.
class TileRow : public LayoutGroup {
public:
    /// A row with at least as many children, whose squares this one's are to match.
    Ref<TileRow> sizedLike;

    /// The gap between two squares is a fraction of their side.
    explicit TileRow(float gap) : gap(gap) {}

    void Arrange(Axis axis) override;

private:
    /// The length of the row's children, in sides.
    float Span() const;

    float gap;
};

}  // namespace corvel
