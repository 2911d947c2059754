/*
 * Builds the default toast entry and answers questions about the list of entries. Lookup, naming
 * and listing are handed to the shared alias helpers, so the rules for aliases are kept there.
 */
#include "ui/toasts/ToastSettings.h"

#include "ui/popups/AliasChecks.h"

namespace corvel {

ToastPrefab ToastPrefab::Default(bool isDefault) {
    // The alias is reserved in either case; the argument decides whether the entry is marked as
    // default and limited to one view.
    return {.Alias = aliases::reserved,
            .Prefab = Asset<NodeTemplate>(defaultTemplate),
            .Unique = isDefault,
            .IsDefault = isDefault};
}

void ToastPrefab::Describe(Members& m) {
    m("Alias", Alias);
    m("Prefab", Prefab);
    m("ToastToInitialize", ToastToInitialize);
    m("Unique", Unique);
    m("IsDefault", IsDefault);
    m("Queue", Queue);
}

const ToastPrefab* ToastSettings::GetPrefab(std::string_view alias) const {
    return aliases::Find(Prefabs, alias);
}

void ToastSettings::CheckDoubleNames_Prefabs() {
    aliases::MakeUnique(Prefabs, &ToastPrefab::IsDefault);
}

std::string ToastSettings::CheckPrefabName(size_t index, const std::string& newName) const {
    return aliases::Numbered(Prefabs, index, newName);
}

std::vector<std::string> ToastSettings::GetAllPrefabAlias() const {
    return aliases::All(Prefabs);
}

bool ToastSettings::IsDefaultInPrefabs() const {
    // Goes by the reserved alias, not by the `IsDefault` flag.
    return GetPrefab(aliases::reserved) != nullptr;
}

}  // namespace corvel
