#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "platform/TimeSpan.h"

namespace corvel {

class Node;
class Polyline;

/// Small operations on lists, texts, time spans, rectangles and vectors. None keeps state.
class Extensions {
public:
    Extensions() = delete;

    // Lists and texts.

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Random::Shuffle(list);
    }
    /// The same letters in a random order.
    [[nodiscard]] static std::string Shuffle(std::string_view text);

    /// An index that is not in `nonRepeat`, unless that is as long as the list. 0 for an empty list.
    template <class T>
    static int RandomIndex(const std::vector<T>& list, const std::vector<int>& nonRepeat = {}) {
        return RandomIndexBelow(list.size(), nonRepeat);
    }
    /// Throws std::out_of_range for an empty list.
    template <class T>
    static T RandomItem(const std::vector<T>& list, const std::vector<int>& nonRepeat = {}) {
        return list.at(RandomIndex(list, nonRepeat));
    }

    /// Whether two pointers or `Ref`s lead to the same object.
    template <class Handle>
    static bool Compare(const Handle& x, const Handle& y) {
        return x == y;
    }

    /// Where in `list` each of `wanted` first stands. Those that are not there add nothing.
    template <class Handle>
    static std::vector<int> ListOfIndexes(const std::vector<Handle>& list, const std::vector<Handle>& wanted) {
        std::vector<int> indexes;
        for (const Handle& item : wanted) {
            const auto found = std::ranges::find(list, item);
            if (found != list.end()) indexes.push_back(static_cast<int>(found - list.begin()));
        }
        return indexes;
    }

    template <class T>
    static std::vector<T> TakeLast(const std::vector<T>& list, int count) {
        return std::vector<T>(list.end() - std::clamp<std::ptrdiff_t>(count, 0, std::ssize(list)), list.end());
    }

    static int CharCount(std::string_view text, char32_t letter);

    // Countdown texts. A negative span reads as zero.

    /// "1d 02:03:04", "00:00:59".
    static std::string ToString_DaysToSeconds_digitalFormat(TimeSpan span);
    /// "26h 05m 09s", "01h 00s", "05s".
    static std::string ToString_HourToSeconds_hmsFormat(TimeSpan span);
    /// "2d 03h 00s".
    static std::string ToString_DaysToSeconds_hmsFormat(TimeSpan span);

    // Rectangles.

    static Vec2 GetSize(const Node& node);
    static float GetWidth(const Node& node) { return GetSize(node).x; }
    static float GetHeight(const Node& node) { return GetSize(node).y; }
    /// The rectangle grows around its pivot.
    static void SetSize(Node& node, Vec2 size);
    static void SetWidth(Node& node, float width) { SetSize(node, {width, GetHeight(node)}); }
    static void SetHeight(Node& node, float height) { SetSize(node, {GetWidth(node), height}); }
    static void SetDefaultScale(Node& node);
    static void SetPivotAndAnchors(Node& node, Vec2 point);

    /// Each puts that corner on a local position.
    static void SetLeftBottomPosition(Node& node, Vec2 position) { PlaceCorner(node, {0, 0}, position); }
    static void SetLeftTopPosition(Node& node, Vec2 position) { PlaceCorner(node, {0, 1}, position); }
    static void SetRightBottomPosition(Node& node, Vec2 position) { PlaceCorner(node, {1, 0}, position); }
    static void SetRightTopPosition(Node& node, Vec2 position) { PlaceCorner(node, {1, 1}, position); }

    /// Keeps the local position, and makes the present size the size delta.
    static void SetAnchors(Node& node, Vec2 anchorMin, Vec2 anchorMax);
    /// Keeps the rectangle where it is. Does nothing for a missing node.
    static void SetPivot(Node* node, Vec2 pivot);

    // Vectors and colours.

    /// Whether every channel differs by at most `margin`.
    static bool CompareColor(const Color& a, const Color& b, float margin);
    /// Whether both components differ by less than `error`.
    static bool CompareVector2(Vec2 a, Vec2 b, float error);
    static bool Aprox(Vec2 a, Vec2 b) { return Approximately(a.x, b.x) && Approximately(a.y, b.y); }
    static float VectorSign(Vec2 v) { return v.x + v.y >= 0 ? 1 : -1; }
    static Vec2 Abs(Vec2 v) { return glm::abs(v); }

    static bool CompareVector3(glm::vec3 a, glm::vec3 b, float error);
    static bool Aprox(glm::vec3 a, glm::vec3 b) { return Aprox(ToVector2(a), ToVector2(b)) && Approximately(a.z, b.z); }
    static float VectorSign(glm::vec3 v) { return v.x + v.y + v.z >= 0 ? 1 : -1; }
    static glm::vec3 Abs(glm::vec3 v) { return glm::abs(v); }
    static Vec2 ToVector2(glm::vec3 v) { return {v.x, v.y}; }
    static glm::vec3 ToVector3(Vec2 v, float z) { return {v, z}; }
    static glm::vec3 ClampZTo0(glm::vec3 v) { return {v.x, v.y, 0}; }

    /// In degrees; negative when `to` ends lower than `from`.
    static float AngleBetweenVector2(Vec2 from, Vec2 to);

    /// The points are in the space of the line's node.
    static void SetStartEnd(Polyline& line, Vec2 start, Vec2 end);

    // Layer masks.

    static bool HasLayer(std::uint32_t mask, int layer) { return (mask >> (layer & 31)) & 1U; }
    static std::array<bool, 32> HasLayers(std::uint32_t mask);
    /// The named ones among `layerNames`: all when `complete`, else those after the eight reserved layers.
    static std::vector<std::string> GetAll(std::span<const std::string> layerNames, bool complete);

private:
    static int RandomIndexBelow(std::size_t count, const std::vector<int>& nonRepeat);
    static void PlaceCorner(Node& node, Vec2 corner, Vec2 position);
};

}  // namespace corvel
