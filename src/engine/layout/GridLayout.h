#pragma once

#include "engine/base/Math.h"
#include "engine/layout/LayoutGroup.h"

namespace corvel {

enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Places its children in cells of one size.
class GridLayout : public LayoutGroup {
public:
    explicit GridLayout(Vec2 cellSize = Vec2(100), Vec2 spacing = Vec2(0)) : cellSize(cellSize), spacing(spacing) {}

    Vec2 CellSize() const { return cellSize; }
    GridLayout& SetCellSize(Vec2 value);
    Vec2 Spacing() const { return spacing; }
    GridLayout& SetSpacing(Vec2 value);
    /// Where the first child goes, and along which axis the next ones follow.
    GridLayout& SetStart(Corner corner, Axis axis);
    int ConstraintCount() const { return constraintCount; }
    /// A count below 1 is taken as 1.
    GridLayout& SetConstraint(GridConstraint kind, int count);

    Extent Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    /// Called in the horizontal pass.
    virtual void SizeChild(Node& child);
    /// Called in the vertical pass, with the cell's distances from the left and the top edge.
    virtual void PlaceChild(Node& child, Vec2 inset);

private:
    int CellsThatFit(Axis axis) const;
    /// The columns and rows on offer, whether or not the children fill them.
    glm::ivec2 Capacity(int children) const;
    float Span(Axis axis, int cells) const;
    void PlaceChildren();

    Vec2 cellSize;
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

}  // namespace corvel
