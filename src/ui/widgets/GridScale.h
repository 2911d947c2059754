#pragma once

#include "engine/layout/GridLayout.h"

namespace corvel {

/// A grid whose children keep their base size and are scaled to the cell, so that all that is in them shrinks alike.
class GridScale : public GridLayout {
public:
    /// The size that the children are built for.
    Vec2 originalCellSize{100, 100};

    using GridLayout::GridLayout;

    /// The children's scale: 1 on an axis without a base size.
    float ScaleSize_X() const { return ScaleOn(Axis::Horizontal); }
    float ScaleSize_Y() const { return ScaleOn(Axis::Vertical); }

protected:
    void SizeChild(Node& child) override;
    void PlaceChild(Node& child, Vec2 inset) override;

private:
    float ScaleOn(Axis axis) const;
};

}  // namespace corvel
