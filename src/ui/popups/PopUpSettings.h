#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/NodeTemplate.h"
#include "ui/popups/PopUpPreset.h"

namespace corvel {

/// One kind of view for message boxes.
struct PopUpPrefab {
    static constexpr const char* defaultTemplate = "PopUpPrefabs/PopUpObject";

    std::string Alias = "New Prefab";
    Asset<NodeTemplate> Prefab;
    /// The views made at start.
    int PopUpsToInitialize = 2;
    bool IsDefault = false;

    /// The entry aliased "Default".
    static PopUpPrefab Default(bool isDefault);

    void Describe(Members& m);
};

/// The message boxes and their views.
struct PopUpSettings {
    static constexpr const char* resourceName = "PopUpSettings";

    std::vector<PopUpPrefab> Prefabs;
    std::vector<PopUpPreset> Presets;

    /// Null for an unknown alias.
    const PopUpPrefab* GetPrefab(std::string_view alias) const;
    /// For an unknown alias the "Default" preset, or failing that a new one.
    PopUpPreset GetPreset(std::string_view alias) const;

    // For whoever edits the lists: these keep the aliases unique.

    void CheckDoubleNames_Prefabs();
    void CheckDoubleNames_Presets();
    /// The name that the entry at `index` can take when it is to be called `newName`.
    std::string CheckPrefabName(size_t index, const std::string& newName) const;
    std::string CheckPresetName(size_t index, const std::string& newName) const;
    std::vector<std::string> GetAllPrefabAlias() const;
    std::vector<std::string> GetAllPresetsAlias() const;
    bool IsDefaultInPrefabs() const;
    bool IsDefaultInPresets() const;

    void Describe(Members& m);
};

}  // namespace corvel
