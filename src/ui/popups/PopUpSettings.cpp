/*
 * Looks up and names the entries of the two lists behind the message boxes. `GetPrefab` and
 * `GetPreset` serve the showing of boxes, and the rest serves editing. Both lists share the
 * helpers in `aliases`, with the reserved alias marking the entry to fall back on.
 */
#include "ui/popups/PopUpSettings.h"

#include "ui/popups/AliasChecks.h"

namespace corvel {

PopUpPrefab PopUpPrefab::Default(bool isDefault) {
    return {.Alias = aliases::reserved, .Prefab = Asset<NodeTemplate>(defaultTemplate), .IsDefault = isDefault};
}

void PopUpPrefab::Describe(Members& m) {
    m("Alias", Alias);
    m("Prefab", Prefab);
    m("PopUpsToInitialize", PopUpsToInitialize);
    m("IsDefault", IsDefault);
}

const PopUpPrefab* PopUpSettings::GetPrefab(std::string_view alias) const {
    return aliases::Find(Prefabs, alias);
}

// Returned by value, so a caller can set a callback or change texts without touching the stored
// preset.
PopUpPreset PopUpSettings::GetPreset(std::string_view alias) const {
    const PopUpPreset* preset = aliases::Find(Presets, alias);
    if (!preset) preset = aliases::Find(Presets, aliases::reserved);
    return preset ? *preset : PopUpPreset();
}

void PopUpSettings::CheckDoubleNames_Prefabs() {
    aliases::MakeUnique(Prefabs, &PopUpPrefab::IsDefault);
}

void PopUpSettings::CheckDoubleNames_Presets() {
    aliases::MakeUnique(Presets, &PopUpPreset::_IsDefault);
}

std::string PopUpSettings::CheckPrefabName(size_t index, const std::string& newName) const {
    return aliases::Numbered(Prefabs, index, newName);
}

// Appends the number of entries that share the name once their numbers are removed. With `Box`,
// `Box1` and an entry `New` that is to become `Box`, the name is taken and two entries are alike,
// which gives `Box2`.
std::string PopUpSettings::CheckPresetName(size_t index, const std::string& newName) const {
    bool taken = false;
    int alike = 0;
    for (size_t i = 0; i < Presets.size(); ++i) {
        // The entry's own alias does not count as taken, so keeping a name returns it unchanged.
        if (i != index && Presets[i].Alias == newName) taken = true;
        if (aliases::RemoveNumbers(Presets[i].Alias) == newName) ++alike;
    }
    return taken ? newName + std::to_string(alike) : newName;
}

std::vector<std::string> PopUpSettings::GetAllPrefabAlias() const {
    return aliases::All(Prefabs);
}

std::vector<std::string> PopUpSettings::GetAllPresetsAlias() const {
    return aliases::All(Presets);
}

bool PopUpSettings::IsDefaultInPrefabs() const {
    return GetPrefab(aliases::reserved) != nullptr;
}

bool PopUpSettings::IsDefaultInPresets() const {
    // Searches the list directly, since `GetPreset` falls back to a new preset and cannot show
    // that the default is absent.
    return aliases::Find(Presets, aliases::reserved) != nullptr;
}

void PopUpSettings::Describe(Members& m) {
    m("Prefabs", Prefabs);
    m("Presets", Presets);
}

}  // namespace corvel
