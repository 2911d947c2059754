/*
 * Lays out children in a grid of equal cells. Arrange sizes them in the horizontal pass and places
 * them in the vertical one, where both axes of the grid are worked out together. Capacity gives
 * the columns and rows, from the constraint or from what fits, and Span turns a number of cells
 * into a length. A flexible grid's height depends on its inner width, so the width has to be
 * settled first.
 */
#include "engine/layout/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace corvel {
namespace {

/// More cells than any grid has children, and few enough to calculate with.
constexpr float endlessCells = 1 << 20;

// Rounds up: 7 children at 3 per line give (7 + 2) / 3 = 3 lines. `perLine` must not be 0.
int LinesFor(int children, int perLine) {
    return (children + perLine - 1) / perLine;
}

}  // namespace

GridLayout& GridLayout::SetCellSize(Vec2 value) {
    Change(cellSize, value);
    return *this;
}

GridLayout& GridLayout::SetSpacing(Vec2 value) {
    Change(spacing, value);
    return *this;
}

GridLayout& GridLayout::SetStart(Corner corner, Axis axis) {
    Change(startCorner, corner);
    Change(startAxis, axis);
    return *this;
}

GridLayout& GridLayout::SetConstraint(GridConstraint kind, int count) {
    Change(constraint, kind);
    // At least 1, because LinesFor divides by it.
    Change(constraintCount, std::max(count, 1));
    return *this;
}

Extent GridLayout::Measure(Axis axis) const {
    const int children = static_cast<int>(LayoutChildren().size());
    const auto room = [&](int cells) { return Span(axis, cells) + GetPadding().Total(axis); };
    if (constraint != GridConstraint::Flexible) {
        const float size = room(Capacity(children)[Index(axis)]);
        return {size, size};
    }
    // The second figure aims at a roughly square grid: 10 children ask for 4 columns.
    if (axis == Axis::Horizontal) return {room(1), room(static_cast<int>(std::ceil(std::sqrt(children))))};
    const float height = room(LinesFor(children, CellsThatFit(Axis::Horizontal)));
    return {height, height};
}

void GridLayout::Arrange(Axis axis) {
    if (axis == Axis::Vertical) return PlaceChildren();
    for (Node* child : LayoutChildren()) SizeChild(*child);
}

void GridLayout::SizeChild(Node& child) {
    child.SetAnchor({0, 1}).SetSizeDelta(cellSize);
}

void GridLayout::PlaceChild(Node& child, Vec2 inset) {
    Place(child, Axis::Horizontal, inset.x, cellSize.x);
    Place(child, Axis::Vertical, inset.y, cellSize.y);
}

int GridLayout::CellsThatFit(Axis axis) const {
    const float step = (cellSize + spacing)[Index(axis)];
    // n cells take n steps less one spacing, so the spacing is added before dividing: cells of 100
    // with spacing 10 in a room of 320 give 330 / 110 = 3. The 0.001 keeps rounding from losing a
    // cell that fits exactly.
    const float cells = step > 0 ? (InnerSize(axis) + spacing[Index(axis)] + 0.001F) / step : endlessCells;
    // At least one cell even where none fits, since the result serves as a divisor; the cap comes
    // before the cast so that the number fits an int.
    return cells > 1 ? static_cast<int>(std::min(cells, endlessCells)) : 1;
}

glm::ivec2 GridLayout::Capacity(int children) const {
    switch (constraint) {
        case GridConstraint::FixedColumnCount: return {constraintCount, LinesFor(children, constraintCount)};
        case GridConstraint::FixedRowCount: return {LinesFor(children, constraintCount), constraintCount};
        case GridConstraint::Flexible: break;
    }
    return {CellsThatFit(Axis::Horizontal), CellsThatFit(Axis::Vertical)};
}

float GridLayout::Span(Axis axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (cellSize + spacing)[Index(axis)] - spacing[Index(axis)] : 0;
}

void GridLayout::PlaceChildren() {
    const std::vector<Node*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    // With no children a fixed row count yields 0 columns, which LinesFor below could then divide
    // by.
    if (count == 0) return;

    const int along = Index(startAxis);
    const int across = 1 - along;
    const glm::ivec2 capacity = Capacity(count);
    const int perLine = capacity[along];
    glm::ivec2 used;
    // The cells really occupied, not the capacity, decide the alignment and the mirroring: 5
    // children at 3 per line use 3 by 2.
    used[along] = std::min(perLine, count);
    used[across] = std::min(capacity[across], LinesFor(count, perLine));
    const Vec2 start(StartOffset(Axis::Horizontal, Span(Axis::Horizontal, used.x)),
                     StartOffset(Axis::Vertical, Span(Axis::Vertical, used.y)));

    for (int i = 0; i < count; ++i) {
        glm::ivec2 cell;
        cell[along] = i % perLine;
        cell[across] = i / perLine;
        // Mirrors within the used cells: with 3 columns, column 0 becomes 2, so a part-filled last
        // row starts at the right.
        if (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight) cell.x = used.x - 1 - cell.x;
        if (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight) cell.y = used.y - 1 - cell.y;
        PlaceChild(*children[i], start + (cellSize + spacing) * Vec2(cell));
    }
}

}  // namespace corvel
