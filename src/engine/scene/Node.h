#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"

namespace corvel {

/// Whether a search looks at nodes that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// What stays as it is when a node moves under another parent.
enum class Keep { World, Local };

/// Walks owning pointers as references.
template <class T>
class OwnedRange {
public:
    struct Iterator {
        const std::unique_ptr<T>* at;

        T& operator*() const { return **at; }
        void operator++() { ++at; }
        bool operator==(const Iterator&) const = default;
    };

    explicit OwnedRange(const std::vector<std::unique_ptr<T>>& items) : items(&items) {}
    Iterator begin() const { return {items->data()}; }                // NOLINT(readability-identifier-naming)
    Iterator end() const { return {items->data() + items->size()}; }  // NOLINT(readability-identifier-naming)

private:
    const std::vector<std::unique_ptr<T>>* items;
};

/// A named rectangle in the scene tree. It owns its children and its components. A new node is active, 100 by 100, and
/// centred in its parent. Nodes at the top of a scene come from `Scenes::AddNode`.
class Node final : public Object {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the scene down to this node, joined by '/'.
    std::string Path() const;

    // The tree. Each scene is one node, without a parent, that holds the scene's top nodes.

    Node& AddChild(std::string childName);
    Node* Parent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    /// Null when out of range.
    Node* Child(size_t index) const { return index < children.size() ? children[index].get() : nullptr; }
    /// The children in order, as `Node&`. Do not add, move or reorder children while walking this.
    OwnedRange<Node> Children() const { return OwnedRange<Node>(children); }
    /// The first child of that name; "a/b" names a grandchild. Null when there is none.
    Node* Find(std::string_view path) const;
    /// The first node of that name at any depth below this one.
    Node* FindBelow(std::string_view descendantName) const;
    /// True for `ancestor` itself too.
    bool IsWithin(const Node& ancestor) const;

    /// Becomes the last child of `newParent`. Throws when that lies within this node.
    void SetParent(Node& newParent, Keep keep = Keep::World);
    /// Later siblings are drawn above earlier ones.
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void MoveToFront() { SetSiblingIndex(SIZE_MAX); }
    void MoveToBack() { SetSiblingIndex(0); }

    /// Destroys the node and all below it at the end of the frame. Until then it stays as it is.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return doomed; }

    /// The node's own switch.
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Creates, enables or disables the components below inside the call.
    void SetActive(bool value);

    // Components.

    /// On an active node the component is created and enabled inside the call. To fill its fields first, build under
    /// `Instantiate`, as scenes and templates do.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned), OverridesOnFrame<T>());
        return component;
    }

    /// The components in order, as `Component&`. Do not add any while walking this.
    OwnedRange<Component> Components() const { return OwnedRange<Component>(components); }

    /// The first component that is a `T`, which may be any interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// The nearest one on this node or above it.
    template <class T>
    T* GetInParents() const {
        for (const Node* node = this; node; node = node->parent) {
            if (T* match = node->Get<T>()) return match;
        }
        return nullptr;
    }

    /// The first one on this node or below it, depth first.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        T* match = nullptr;
        Search([&](Component& component) { return (match = dynamic_cast<T*>(&component)) != nullptr; }, inactive);
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        const auto collect = [&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) matches.push_back(match);
            return false;
        };
        Search(collect, inactive);
        return matches;
    }

    // The rectangle. The anchors are two points given as fractions of the parent's rectangle. The size is the distance
    // between them plus the size delta. The pivot, a fraction of the node's own rectangle, is the point that is
    // positioned, and the one about which the node scales and turns.

    Vec2 AnchorMin() const { return box.anchorMin; }
    Vec2 AnchorMax() const { return box.anchorMax; }
    Vec2 Pivot() const { return box.pivot; }
    Vec2 SizeDelta() const { return box.sizeDelta; }
    /// The pivot's offset from the corresponding point between the anchors.
    Vec2 AnchoredPosition() const { return box.anchoredPosition; }
    /// The bottom left corner's offset from the lower anchor, and the top right corner's from the upper one.
    Vec2 OffsetMin() const { return box.anchoredPosition - box.sizeDelta * box.pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + box.sizeDelta; }
    Vec2 Size() const { return size; }
    /// The rectangle in the node's own space, whose origin is the pivot.
    Rect LocalRect() const { return Rect::FromSize(-size * box.pivot, size); }

    /// These keep the other values, so the rectangle may move.
    Node& SetAnchors(Vec2 min, Vec2 max);
    Node& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    Node& SetPivot(Vec2 pivot);
    Node& SetSizeDelta(Vec2 sizeDelta);
    Node& SetAnchoredPosition(Vec2 position);
    Node& SetOffsets(Vec2 min, Vec2 max);
    /// Sets the size delta that gives this size with the present anchors.
    Node& SetSize(Vec2 value) { return SetSizeDelta(value - AnchorSpan()); }
    /// Fills the parent, `inset` from each edge.
    Node& Stretch(float inset = 0) { return SetAnchors({0, 0}, {1, 1}).SetOffsets(Vec2(inset), Vec2(-inset)); }

    /// The pivot's offset from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + box.anchoredPosition; }
    Node& SetLocalPosition(Vec2 position) { return SetAnchoredPosition(position - AnchorPoint()); }
    Vec2 Scale() const { return box.scale; }
    Node& SetScale(Vec2 scale);
    Node& SetScale(float scale) { return SetScale(Vec2(scale)); }
    /// Degrees anticlockwise, read back in 0..360.
    float Rotation() const { return box.rotation; }
    Node& SetRotation(float degrees);

    /// From the node's own space to the world.
    const Affine& WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    /// Does nothing under a parent whose scale is 0.
    Node& SetWorldPosition(Vec2 position);
    Vec2 WorldScale() const { return parent ? parent->WorldScale() * box.scale : box.scale; }
    float WorldRotation() const { return parent ? Wrap(parent->WorldRotation() + box.rotation, 360) : box.rotation; }
    Vec2 ToWorld(Vec2 local) const { return WorldTransform().Point(local); }
    Vec2 FromWorld(Vec2 world) const { return WorldTransform().Inverse().Point(world); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;
    Rect WorldBounds() const;

    /// Changes whenever, in any scene, a node or component is added, removed, moved in the tree, or switched on or off.
    /// What is derived from the shape of the tree can be kept for as long as this stands still.
    static uint64_t TreeVersion() { return treeVersion; }

private:
    friend class Lifecycle;
    friend class Scenes;
    friend class BuildScope;

    struct Box {
        Vec2 anchorMin{0.5F};
        Vec2 anchorMax{0.5F};
        Vec2 pivot{0.5F};
        Vec2 sizeDelta{100};
        Vec2 anchoredPosition{0};
        Vec2 scale{1};
        float rotation = 0;
    };

    explicit Node(std::string name) : name(std::move(name)) {}

    /// Components that leave `OnFrame` alone are never visited for it.
    template <class T>
    static constexpr bool OverridesOnFrame() {
        if constexpr (requires { &T::OnFrame; }) {
            return !std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>;
        } else {
            return true;
        }
    }

    void Attach(std::unique_ptr<Component> component, bool takesFrames);
    std::unique_ptr<Node> Detach();
    /// Offers components to `found`, depth first, until it answers true.
    bool Search(const std::function<bool(Component&)>& found, Inactive inactive) const;
    void Notify(void (Component::*change)());
    void NotifyParentChanged();
    void ChildrenChanged();

    Vec2 AnchorSpan() const { return parent ? parent->size * (box.anchorMax - box.anchorMin) : Vec2(0); }
    Vec2 AnchorPoint() const;
    template <class Value>
    bool Change(Value& field, Value value);
    void Resize();
    void InvalidateTransform();

    static inline uint64_t treeVersion = 1;

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInHierarchy = false;
    /// Kept out of the active hierarchy whatever its own switch says: while it is built, and while it is destroyed.
    bool dormant = false;
    bool doomed = false;

    Box box;
    Vec2 size{100};
    mutable Affine worldTransform;
    mutable bool transformStale = true;
};

}  // namespace corvel
