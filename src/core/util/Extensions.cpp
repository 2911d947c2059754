/*
 * Stateless helpers for random picks, time texts, node layout, comparisons with a tolerance and
 * layer masks. The time texts first raise a negative span to zero, so a countdown that has run out
 * reads as zero. `SetAnchors` and `SetPivot` read the node's position before the change and write
 * one back after it.
 */
#include "core/util/Extensions.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/effects/Polyline.h"
#include "engine/scene/Node.h"
#include "platform/Unicode.h"

namespace corvel {
namespace {

TimeSpan NotNegative(TimeSpan span) {
    return std::max(span, TimeSpan());
}

std::string DaysText(TimeSpan span) {
    return span.Days() == 0 ? "" : fmt::format("{}d ", span.Days());
}

// Leaves out hours and minutes that are zero but always gives the seconds: 1 hour and 5 seconds
// reads "01h 05s".
std::string HmsText(int hours, TimeSpan span) {
    const auto unlessZero = [](int amount, char unit) {
        return amount == 0 ? "" : fmt::format("{:02}{} ", amount, unit);
    };
    return fmt::format("{}{}{:02}s", unlessZero(hours, 'h'), unlessZero(span.Minutes(), 'm'), span.Seconds());
}

}  // namespace

std::string Extensions::Shuffle(std::string_view text) {
    // Shuffles whole code points, because moving single bytes would break letters that take
    // several in UTF-8.
    std::u32string letters = ToCodePoints(text);
    Random::Shuffle(letters);
    return ToUtf8(letters);
}

int Extensions::RandomIndexBelow(std::size_t count, const std::vector<int>& nonRepeat) {
    // A list shorter than `count` must leave an index free, so the loop can end: with 3 and {0, 1}
    // it draws until it gets 2. With a longer list, repeats are allowed.
    const bool canAvoid = nonRepeat.size() < count;
    while (true) {
        const int index = static_cast<int>(Random::Index(count));
        if (!canAvoid || std::ranges::count(nonRepeat, index) == 0) return index;
    }
}

int Extensions::CharCount(std::string_view text, char32_t letter) {
    return static_cast<int>(std::ranges::count(ToCodePoints(text), letter));
}

std::string Extensions::ToString_DaysToSeconds_digitalFormat(TimeSpan span) {
    span = NotNegative(span);
    return fmt::format("{}{:02}:{:02}:{:02}", DaysText(span), span.Hours(), span.Minutes(), span.Seconds());
}

std::string Extensions::ToString_HourToSeconds_hmsFormat(TimeSpan span) {
    span = NotNegative(span);
    // Days are folded into the hours, so 1 day and 2 hours starts with "26h".
    return HmsText(span.Days() * 24 + span.Hours(), span);
}

std::string Extensions::ToString_DaysToSeconds_hmsFormat(TimeSpan span) {
    span = NotNegative(span);
    return DaysText(span) + HmsText(span.Hours(), span);
}

Vec2 Extensions::GetSize(const Node& node) {
    return node.Size();
}

void Extensions::SetSize(Node& node, Vec2 size) {
    node.SetSize(size);
}

void Extensions::SetDefaultScale(Node& node) {
    node.SetScale(1);
}

void Extensions::SetPivotAndAnchors(Node& node, Vec2 point) {
    node.SetPivot(point).SetAnchor(point);
}

void Extensions::PlaceCorner(Node& node, Vec2 corner, Vec2 position) {
    node.SetLocalPosition(position - node.LocalRect().At(corner));
}

void Extensions::SetAnchors(Node& node, Vec2 anchorMin, Vec2 anchorMax) {
    const Vec2 size = node.Size();
    const Vec2 position = node.LocalPosition();
    node.SetAnchors(anchorMin, anchorMax).SetSizeDelta(size).SetLocalPosition(position);
}

void Extensions::SetPivot(Node* node, Vec2 pivot) {
    if (!node) return;
    // Moves the position to where the new pivot lies, so the node stays where it is on screen. An
    // unscaled node 100 wide with its left pivot at x = 0 gets x = 100 when the pivot goes to the
    // right edge.
    const Vec2 position = node->LocalPosition() + node->LocalRect().At(pivot);
    node->SetPivot(pivot).SetLocalPosition(position);
}

bool Extensions::CompareColor(const Color& a, const Color& b, float margin) {
    const Color gap = a - b;
    // The widest gap of the four channels decides, and the margin itself still passes, so 0 asks
    // for equal colours.
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) <= margin;
}

bool Extensions::CompareVector2(Vec2 a, Vec2 b, float error) {
    // Strict, unlike the colour test: with an error of 0 even equal vectors do not match.
    return std::abs(a.x - b.x) < error && std::abs(a.y - b.y) < error;
}

bool Extensions::CompareVector3(glm::vec3 a, glm::vec3 b, float error) {
    return CompareVector2(ToVector2(a), ToVector2(b), error) && std::abs(a.z - b.z) < error;
}

float Extensions::AngleBetweenVector2(Vec2 from, Vec2 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    // A vector of no length has no direction, and dividing by it would give no number.
    if (lengths < 1e-15F) return 0;
    // Rounding can push the cosine just past 1, where `acos` gives NaN, hence the clamp.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0F, 1.0F)));
    // The sign tells which vector's end is lower, not the way of turning: from (1, 0) to (0, -1)
    // gives -90.
    return to.y < from.y ? -angle : angle;
}

void Extensions::SetStartEnd(Polyline& line, Vec2 start, Vec2 end) {
    line.SetPoints({start, end});
}

std::array<bool, 32> Extensions::HasLayers(std::uint32_t mask) {
    std::array<bool, 32> flags{};
    for (int layer = 0; layer < std::ssize(flags); ++layer) flags[layer] = HasLayer(mask, layer);
    return flags;
}

std::vector<std::string> Extensions::GetAll(std::span<const std::string> layerNames, bool complete) {
    constexpr std::size_t reservedLayers = 8;
    std::vector<std::string> names;
    for (std::size_t layer = complete ? 0 : reservedLayers; layer < layerNames.size(); ++layer) {
        // Unnamed layers are dropped, so a position in the result is not a layer number.
        if (!layerNames[layer].empty()) names.push_back(layerNames[layer]);
    }
    return names;
}

}  // namespace corvel
