/*
 * Works out what is on the screen from the graphics as placed by the layout, which come in drawing
 * order, so the last one at a point is on top. Texts and pictures are filtered from that list, and
 * targets are the nodes that a press on some visible graphic really reaches. TapPointOf looks a
 * name up among those targets first and falls back to searching the scene's nodes.
 */
#include "tools/drive/Sight.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/draw/Canvas.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Image.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/PointerHandlers.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "platform/Strings.h"

namespace corvel::drive {
namespace {

constexpr float faintestAlpha = 0.01F;

using Graphics = std::vector<PlacedGraphic>;

Graphics LaidOutGraphics() {
    // Applies pending layout changes first, so that the rectangles match what the next frame would
    // show.
    Layout::Flush();
    return PlacedGraphics();
}

bool IsShown(const PlacedGraphic& placed) {
    return placed.placement.alpha >= faintestAlpha && !placed.VisibleRect().IsEmpty();
}

// Lengthens the end one step at a time until only one path has it. With "A/Shop/Close" and
// "A/Mail/Close", "Close" is shared and "Shop/Close" is the answer. The test for slash > 0 keeps
// slash - 1 from wrapping to npos, which would start the search over from the end.
std::string ShortestOwnEnd(const std::string& path, const std::set<std::string>& paths) {
    for (size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0; slash = path.rfind('/', slash - 1)) {
        std::string end = path.substr(slash + 1);
        const auto shares = [&](const std::string& other) { return PathEndsWith(other, end); };
        if (std::ranges::count_if(paths, shares) == 1) return end;
    }
    return path;
}

std::vector<Seen> Named(std::vector<Seen> things) {
    std::set<std::string> paths;
    // The full paths must be complete before any name is shortened against them. Equal paths fall
    // together in the set, so they do not count as sharing an end with each other.
    for (Seen& thing : things) paths.insert(thing.name = thing.node->Path());
    std::map<std::string, int> uses;
    for (Seen& thing : things) {
        // The name is still the full path here, so equal paths are counted together: the first
        // keeps the plain name and the second gets "#2".
        const int use = ++uses[thing.name];
        thing.name = ShortestOwnEnd(thing.name, paths) + (use > 1 ? fmt::format("#{}", use) : "");
    }
    return things;
}

std::vector<Seen> TextsAmong(const Graphics& graphics) {
    std::vector<Seen> texts;
    for (const PlacedGraphic& placed : graphics) {
        const auto* label = dynamic_cast<const Text*>(placed.graphic);
        // The label's own alpha is checked besides that of its placement, as either can make it
        // too faint to see.
        if (!label || !IsShown(placed) || label->Alpha() < faintestAlpha) continue;
        Seen text{.node = label->GetNode(), .text = label->ShownText(), .rect = placed.VisibleRect()};
        if (!text.text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

std::string TextOn(const Node& node, const std::vector<Seen>& texts) {
    std::vector<std::string> pieces;
    for (const Seen& text : texts) {
        if (text.node->IsWithin(node)) pieces.push_back(text.text);
    }
    return Join(pieces, " ");
}

std::vector<Seen> PicturesAmong(const Graphics& graphics) {
    std::vector<Seen> pictures;
    for (const PlacedGraphic& placed : graphics) {
        const auto* image = dynamic_cast<const Image*>(placed.graphic);
        if (!image || !IsShown(placed) || !image->GetSprite() || image->GetSprite()->Name().empty()) continue;
        pictures.push_back(
            {.node = image->GetNode(), .picture = image->GetSprite()->Name(), .rect = placed.VisibleRect()});
    }
    return pictures;
}

std::string PictureOn(const Node& node, const std::vector<Seen>& pictures) {
    // Searches from the back, because the picture drawn last is on top.
    const auto top = std::find_if(pictures.rbegin(), pictures.rend(),
                                  [&](const Seen& picture) { return picture.node->IsWithin(node); });
    return top == pictures.rend() ? "" : top->picture;
}

/// The middle of the graphic if a press there reaches `target`, or else a point near its edge at which one does.
std::optional<Vec2> OpenPoint(const PlacedGraphic& placed, const Node& target, const Graphics& catchers) {
    // Tries the middle first, then points a tenth in from the edges. On a graphic 100 wide, x is
    // 50, then 10, then 90 from its left.
    for (const float y : {0.5F, 0.1F, 0.9F}) {
        for (const float x : {0.5F, 0.1F, 0.9F}) {
            const Vec2 point = placed.VisibleRect().At({x, y});
            // Only the topmost catcher at the point counts. It may be another graphic, as long as
            // a press on it goes to the same target.
            const auto top = std::find_if(catchers.rbegin(), catchers.rend(),
                                          [&](const PlacedGraphic& catcher) { return catcher.IsHitAt(point); });
            if (top != catchers.rend() && PointerEvents::PressTargetOf(top->graphic->GetNode()) == &target)
                return point;
        }
    }
    return std::nullopt;
}

void CollectMatches(Node& node, std::string_view name, std::vector<Node*>& matches) {
    // An inactive node hides its whole branch, so its children are not searched.
    if (!node.IsActiveInHierarchy()) return;
    // The first test spares working out the path of nodes whose own name already rules them out.
    if (name.ends_with(node.Name()) && PathEndsWith(node.Path(), name)) matches.push_back(&node);
    for (Node& child : node.Children()) CollectMatches(child, name, matches);
}

[[noreturn]] void ThrowAmbiguous(std::string_view name, const std::vector<std::string>& meanings) {
    throw std::runtime_error(fmt::format("'{}' could be any of: {}", name, Join(meanings, ", ")));
}

/// For a node that is no target itself: a label on one, or something that the game watches by polling.
Vec2 TapPointOfNode(std::string_view name) {
    std::vector<Node*> nodes;
    for (Node* root : Scenes::Roots()) CollectMatches(*root, name, nodes);
    std::string obstacle = fmt::format("nothing named '{}' is showing", name);
    std::vector<std::string> reachable;
    Vec2 point(0);
    for (Node* node : nodes) {
        const Vec2 center = Canvas::ScreenRect(*node).Center();
        const Graphic* hit = TopmostGraphicAt(center);
        const Node* target = PointerEvents::PressTargetOf(*node);
        // The node counts as reached if the topmost graphic at its centre lies within it, or if a
        // press there goes to the same target as a press on the node. The latter covers a label on
        // a button. Checking `target` keeps two nulls from passing as a match.
        if (hit && (hit->GetNode().IsWithin(*node) || (target && target == PointerEvents::PressTargetAt(center)))) {
            reachable.push_back(node->Path());
            point = center;
        } else {
            // Replaces the message that nothing is showing, since a node was found but is covered.
            // It is used only if no other match can be reached.
            obstacle =
                fmt::format("a tap on {} would land on {}", node->Path(), hit ? hit->GetNode().Path() : "nothing");
        }
    }
    if (reachable.empty()) throw std::runtime_error(obstacle);
    if (reachable.size() > 1) ThrowAmbiguous(name, reachable);
    return point;
}

}  // namespace

std::vector<Seen> VisibleTexts() {
    return Named(TextsAmong(LaidOutGraphics()));
}

std::vector<Seen> VisiblePictures() {
    return PicturesAmong(LaidOutGraphics());
}

std::vector<Seen> VisibleTargets() {
    Graphics catchers = LaidOutGraphics();
    // Texts and pictures are gathered before the list is cut down to catchers, because a label or
    // icon that catches no hits still describes its target.
    const std::vector<Seen> texts = TextsAmong(catchers);
    const std::vector<Seen> pictures = PicturesAmong(catchers);
    std::erase_if(catchers, [](const PlacedGraphic& placed) { return !placed.graphic->catchesHits; });

    std::vector<Seen> targets;
    std::set<const Node*> listed;
    for (const PlacedGraphic& placed : catchers) {
        Node* node = PointerEvents::PressTargetOf(placed.graphic->GetNode());
        // A node is listed once, with the rectangle of the first of its graphics that has an open
        // point. One without such a point does not mark the node as listed, so a later graphic can
        // still bring it in.
        if (!node || listed.contains(node) || !IsShown(placed)) continue;
        const std::optional<Vec2> point = OpenPoint(placed, *node, catchers);
        if (!point) continue;
        listed.insert(node);
        targets.push_back({.node = node,
                           .text = TextOn(*node, texts),
                           .picture = PictureOn(*node, pictures),
                           .rect = placed.VisibleRect(),
                           .tapPoint = *point,
                           .enabled = node->Get<PressHandler>()->IsPressable()});
    }
    return Named(std::move(targets));
}

// The match must begin at a step: "Close" fits "Shop/Close" but not "Shop/MyClose". Comparing the
// sizes first keeps the index from going below zero when the two are equal.
bool PathEndsWith(std::string_view path, std::string_view name) {
    return path.ends_with(name) && (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

Vec2 TapPointOf(std::string_view name) {
    std::vector<std::string> meanings;
    Vec2 point(0);
    for (const Seen& target : VisibleTargets()) {
        // An exact name wins at once, even if other targets' paths end in it too. It is also the
        // only way to match a name with "#2", which is not part of any path.
        if (target.name == name) return target.tapPoint;
        if (!PathEndsWith(target.node->Path(), name)) continue;
        meanings.push_back(target.name);
        point = target.tapPoint;
    }
    if (meanings.size() > 1) ThrowAmbiguous(name, meanings);
    // Reached with at most one match, so `point` belongs to that one.
    return meanings.empty() ? TapPointOfNode(name) : point;
}

}  // namespace corvel::drive
