#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/NodeTemplate.h"

namespace corvel {

/// The views of message boxes or of toasts, by the alias of their template. They are reused, and never destroyed.
template <class View>
class ViewPool {
public:
    using Views = std::vector<Ref<View>>;

    /// `kind` goes into the views' names and into the messages.
    ViewPool(Node& root, std::string kind) : root(root), kind(std::move(kind)) {}

    /// False when the template does not give a `View`.
    bool Fill(const std::string& alias, const Asset<NodeTemplate>& prefab, int count) {
        for (int i = 0; i < count; ++i) {
            if (!SpawnASinglePrefab(alias, prefab)) return false;
        }
        return true;
    }

    /// The last view that is not in use, or else a new one. Null when the template does not give a `View`.
    View* TakeFree(const std::string& alias, const Asset<NodeTemplate>& prefab) {
        View* free = nullptr;
        if (const Views* views = Find(alias)) {
            for (const Ref<View>& view : *views) {
                if (view && !view->InUse()) free = view.Get();
            }
        }
        return free ? free : SpawnASinglePrefab(alias, prefab);
    }

    /// In the order of their making. Null when there are none.
    const Views* Find(const std::string& alias) const {
        const auto found = PrefabsPool.find(alias);
        return found == PrefabsPool.end() ? nullptr : &found->second;
    }

    Views InUse() const {
        Views shown;
        for (const auto& [alias, views] : PrefabsPool) {
            for (const Ref<View>& view : views) {
                if (view && view->InUse()) shown.push_back(view);
            }
        }
        return shown;
    }

    std::string NoViewMessage(const std::string& alias) const {
        return kind + " Initialization Failed: the Prefab Setting " + alias + " Does not have a '" + kind +
               "Object' Script attached\n Ignoring this ConfigSpawning";
    }

private:
    View* SpawnASinglePrefab(const std::string& alias, const Asset<NodeTemplate>& prefab) {
        if (!prefab.Get()) return nullptr;
        Node& node = Instantiate(*prefab.Get(), *root);
        node.SetName(alias + "_" + kind + "_" + std::to_string(++AmountOfPrefabs[alias] + 1));
        View* view = node.Get<View>();
        if (view) PrefabsPool[alias].emplace_back(view);
        return view;
    }

    Ref<Node> root;
    std::string kind;
    std::map<std::string, Views> PrefabsPool;
    std::map<std::string, int> AmountOfPrefabs;
};

}  // namespace corvel
