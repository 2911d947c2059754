#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace corvel::kit {

/// Where a node goes in its parent. The pivot is always the middle, so whatever is placed grows and turns about that.
///
///     Top({600, 140}, {0, 200})                    600 by 140, 200 below the top edge
///     Bottom({full - 80, 120})                     as wide as the parent, less 40 on each side
///     Center({900, 600}).Wide(Left({800, 700}))    with another place on a wide screen
struct Place {
    struct Box {
        Vec2 anchorMin{0};
        Vec2 anchorMax{1};
        Vec2 position{0};
        Vec2 sizeDelta{0};
    };

    Box upright;
    std::optional<Box> wide;

    Place Wide(const Place& other) const { return {upright, other.upright}; }
};

/// As a width or height: that of the parent. Subtract from it to leave room.
inline constexpr float full = 0;

/// At a fraction of the parent, on which the middle of the node is put. The offset is rightward and upward.
Place At(Vec2 fraction, Vec2 size, Vec2 offset = {0, 0});
Place Center(Vec2 size, Vec2 offset = {0, 0});

/// Inside an edge or a corner. The gap is measured inward from the edges named; along an edge it is an offset.
Place Top(Vec2 size, Vec2 gap = {0, 0});
Place Bottom(Vec2 size, Vec2 gap = {0, 0});
Place Left(Vec2 size, Vec2 gap = {0, 0});
Place Right(Vec2 size, Vec2 gap = {0, 0});
Place TopLeft(Vec2 size, Vec2 gap = {0, 0});
Place TopRight(Vec2 size, Vec2 gap = {0, 0});
Place BottomLeft(Vec2 size, Vec2 gap = {0, 0});
Place BottomRight(Vec2 size, Vec2 gap = {0, 0});

Place Fill(float inset = 0);
Place Inset(float left, float right, float top, float bottom);
/// Between two fractions of the parent: (0, 0) is its bottom left.
Place Area(Vec2 min, Vec2 max, float inset = 0);

Node& Put(Node& node, const Place& place);
Node& AddNode(Node& parent, std::string name, const Place& place = Fill());

/// Calls `arrange` now, and again whenever the screen has turned between upright and wide while the node is active.
void Arrange(Node& node, std::function<void(bool wide)> arrange);

/// A node that covers `place` and is never smaller than `least` in its own units: where it would be, it is scaled down.
Node& AddRoom(Node& parent, Vec2 least, Vec2 leastWide, const Place& place = Fill());

/// Children are lined up and centred. Each keeps its size: place it with `Center(size)`.
Node& AddRow(Node& parent, float spacing, const Place& place = Fill());
Node& AddColumn(Node& parent, float spacing, const Place& place = Fill());
/// A column on an upright screen, and a row on a wide one.
Node& AddColumnOrRow(Node& parent, float spacing, const Place& place = Fill());

}  // namespace corvel::kit
