#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/NodeTemplate.h"

namespace corvel {

/// One kind of toast.
struct ToastPrefab {
    static constexpr const char* defaultTemplate = "ToastDefaultPrefab";

    std::string Alias = "New Prefab";
    Asset<NodeTemplate> Prefab;
    /// The views made at start.
    int ToastToInitialize = 2;
    /// There is one view only, and a new message replaces the one that it shows.
    bool Unique = false;
    bool IsDefault = false;
    /// Not used.
    std::vector<std::string> Queue;

    /// The entry aliased "Default".
    static ToastPrefab Default(bool isDefault);

    void Describe(Members& m);
};

struct ToastSettings {
    static constexpr const char* resourceName = "ToastSettings/ToastSettings";

    std::vector<ToastPrefab> Prefabs;

    /// Null for an unknown alias.
    const ToastPrefab* GetPrefab(std::string_view alias) const;

    // For whoever edits the list: these keep the aliases unique.

    void CheckDoubleNames_Prefabs();
    /// The name that the entry at `index` can take when it is to be called `newName`.
    std::string CheckPrefabName(size_t index, const std::string& newName) const;
    std::vector<std::string> GetAllPrefabAlias() const;
    bool IsDefaultInPrefabs() const;

    void Describe(Members& m) { m("Prefabs", Prefabs); }
};

}  // namespace corvel
