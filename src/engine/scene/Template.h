#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/Node.h"

namespace corvel {

/// A function that builds and wires a subtree under `parent`, and returns the part of it that its user works with.
template <class T>
using Template = std::function<T&(Node& parent)>;

/// While one is open, new children of active nodes stay dormant. They come to life when it closes.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();

private:
    friend class Node;

    /// Keeps `node` dormant if a scope is open.
    static void Hold(Node& node);

    BuildScope* outer;
    std::vector<Ref<Node>> held;
};

/// Runs a template. What it builds is created and enabled only after it has returned, with every field filled.
template <class Builder, class... Args>
decltype(auto) Instantiate(const Builder& build, Node& parent, Args&&... args) {
    const BuildScope scope;
    return build(parent, std::forward<Args>(args)...);
}

}  // namespace corvel
