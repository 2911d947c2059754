/*
 * Turns descriptions of places into anchors, sizes and positions. The edge and corner functions go
 * through `Against` and `Pinned` to a box, which `Put` writes to a node. For a place with a second
 * box, an `Arrangement` on the node chooses again whenever the screen turns. `Room` follows its
 * node's size as well, and scales its content to fit.
 */
#include "ui/kit/Place.h"

#include "engine/draw/Screen.h"
#include "engine/layout/LinearLayout.h"

namespace corvel::kit {
namespace {

// Remembers the screen shape it last arranged for. It starts with none, so the call in the
// constructor always arranges.
class Arrangement : public Component {
public:
    explicit Arrangement(std::function<void(bool)> arrange) : arrange(std::move(arrange)) { Follow(); }

protected:
    void OnEnable() override {
        Screen::Changed().Add(this, &Arrangement::Follow);
        // Catches up with a turn missed while disabled.
        Follow();
    }
    void OnDisable() override { Screen::Changed().Remove(this, &Arrangement::Follow); }

private:
    void Follow() {
        if (wide == Screen::IsWide()) return;
        wide = Screen::IsWide();
        arrange(*wide);
    }

    std::function<void(bool)> arrange;
    std::optional<bool> wide;
};

class Room : public Component {
public:
    explicit Room(Node& inside) : inside(inside) {}

    void SetLeast(Vec2 value) {
        least = value;
        Fit();
    }

protected:
    void OnEnable() override { Fit(); }
    void OnResized() override { Fit(); }

private:
    void Fit() {
        const Vec2 size = GetNode().Size();
        // A place of 480 by 160 with a least size of 960 by 160 gives 0.5, and a content of 960 by
        // 320 that covers the place once scaled. A size of 0 is skipped, as the next line would
        // divide by it.
        const float scale = std::min({1.0F, size.x / least.x, size.y / least.y});
        if (scale > 0) inside->SetScale(scale).SetSize(size / scale);
    }

    Ref<Node> inside;
    Vec2 least{1};
};

Place::Box Pinned(Vec2 anchor, Vec2 size, Vec2 position) {
    Place::Box box{anchor, anchor, position, size};
    for (const int axis : {0, 1}) {
        // A size of 0 or less stretches the axis: the anchors span the parent and the size is
        // added to the parent's, so `full - 80` is 80 less. The anchor asked for no longer counts
        // there.
        if (size[axis] > full) continue;
        box.anchorMin[axis] = 0;
        box.anchorMax[axis] = 1;
    }
    return box;
}

/// `side` is -1, 0 or 1 on each axis: the lower edge, the middle or the upper edge.
Place Against(Vec2 side, Vec2 size, Vec2 gap) {
    Vec2 position = gap;
    for (const int axis : {0, 1}) {
        // Inward by the gap and half the size, since the pivot is the middle: `Top({600, 140}, {0,
        // 200})` gives y = -270. This holds for a stretched axis too: `Left({full - 80, 100})`
        // gives x = -40, which brings the left edges together.
        if (side[axis] != 0) position[axis] = -side[axis] * (gap[axis] + size[axis] / 2);
    }
    return {Pinned((side + 1.0F) / 2.0F, size, position)};
}

// Writes the whole box, so that nothing of the other one is left after a turn.
void Apply(Node& node, const Place::Box& box) {
    node.SetAnchors(box.anchorMin, box.anchorMax).SetPivot(Vec2(0.5F));
    node.SetSizeDelta(box.sizeDelta).SetAnchoredPosition(box.position);
}

LinearLayout& AddLine(Node& parent, std::string name, Axis direction, float spacing, const Place& place) {
    auto& layout = AddNode(parent, std::move(name), place).Add<LinearLayout>(direction, spacing);
    return layout.SetChildSizes(ChildSize::Kept, ChildSize::Kept);
}

}  // namespace

Place At(Vec2 fraction, Vec2 size, Vec2 offset) {
    return {Pinned(fraction, size, offset)};
}

Place Center(Vec2 size, Vec2 offset) {
    return Against({0, 0}, size, offset);
}

Place Top(Vec2 size, Vec2 gap) {
    return Against({0, 1}, size, gap);
}

Place Bottom(Vec2 size, Vec2 gap) {
    return Against({0, -1}, size, gap);
}

Place Left(Vec2 size, Vec2 gap) {
    return Against({-1, 0}, size, gap);
}

Place Right(Vec2 size, Vec2 gap) {
    return Against({1, 0}, size, gap);
}

Place TopLeft(Vec2 size, Vec2 gap) {
    return Against({-1, 1}, size, gap);
}

Place TopRight(Vec2 size, Vec2 gap) {
    return Against({1, 1}, size, gap);
}

Place BottomLeft(Vec2 size, Vec2 gap) {
    return Against({-1, -1}, size, gap);
}

Place BottomRight(Vec2 size, Vec2 gap) {
    return Against({1, -1}, size, gap);
}

Place Fill(float inset) {
    return Area({0, 0}, {1, 1}, inset);
}

Place Inset(float left, float right, float top, float bottom) {
    // `Inset(58, 14, 2, 2)` takes 72 off the width and moves the middle 22 to the right.
    return {{.position = Vec2(left - right, bottom - top) / 2.0F, .sizeDelta = -Vec2(left + right, top + bottom)}};
}

Place Area(Vec2 min, Vec2 max, float inset) {
    return {{.anchorMin = min, .anchorMax = max, .sizeDelta = Vec2(-2 * inset)}};
}

Node& Put(Node& node, const Place& place) {
    if (place.wide) {
        // `place` is captured by value, as the callback outlives this call.
        Arrange(node, [&node, place](bool wide) { Apply(node, wide ? *place.wide : place.upright); });
    } else {
        Apply(node, place.upright);
    }
    return node;
}

Node& AddNode(Node& parent, std::string name, const Place& place) {
    return Put(parent.AddChild(std::move(name)), place);
}

void Arrange(Node& node, std::function<void(bool)> arrange) {
    node.Add<Arrangement>(std::move(arrange));
}

Node& AddRoom(Node& parent, Vec2 least, Vec2 leastWide, const Place& place) {
    Node& outside = AddNode(parent, "Room", place);
    Node& inside = outside.AddChild("Content");
    auto& room = outside.Add<Room>(inside);
    // Has to come after the room is made: `Arrange` calls back at once, which sets the first least
    // size.
    Arrange(outside, [&room, least, leastWide](bool wide) { room.SetLeast(wide ? leastWide : least); });
    return inside;
}

Node& AddRow(Node& parent, float spacing, const Place& place) {
    return AddLine(parent, "Row", Axis::Horizontal, spacing, place).GetNode();
}

Node& AddColumn(Node& parent, float spacing, const Place& place) {
    return AddLine(parent, "Column", Axis::Vertical, spacing, place).GetNode();
}

Node& AddColumnOrRow(Node& parent, float spacing, const Place& place) {
    LinearLayout& line = AddLine(parent, "Line", Axis::Vertical, spacing, place);
    Arrange(line.GetNode(), [&line](bool wide) { line.SetDirection(wide ? Axis::Horizontal : Axis::Vertical); });
    return line.GetNode();
}

}  // namespace corvel::kit
