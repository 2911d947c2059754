#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

/// Keeps apart the entries of a settings list, each of which has an `Alias`.
namespace corvel::aliases {

inline constexpr const char* reserved = "Default";

/// Without the digits at its end.
inline std::string RemoveNumbers(const std::string& text) {
    return text.substr(0, text.find_last_not_of("0123456789") + 1);
}

/// The first entry of that alias, or null.
template <class Entries>
auto* Find(Entries& entries, std::string_view alias) {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.Alias == alias; });
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
std::vector<std::string> All(const std::vector<Entry>& entries) {
    std::vector<std::string> all;
    all.reserve(entries.size());
    for (const Entry& entry : entries) all.push_back(entry.Alias);
    return all;
}

/// Takes the reserved alias from entries that lack the flag, and numbers those that repeat an earlier alias.
template <class Entry>
void MakeUnique(std::vector<Entry>& entries, bool Entry::* isDefault) {
    for (Entry& entry : entries) {
        if (!(entry.*isDefault) && entry.Alias == reserved) entry.Alias = "CannotBeDefault";
    }
    for (auto first = entries.begin(); first != entries.end(); ++first) {
        int repeats = 0;
        for (auto later = first + 1; later != entries.end(); ++later) {
            if (later->Alias == first->Alias) later->Alias += std::to_string(++repeats);
        }
    }
}

/// `name`, followed by the number of entries besides the one at `index` that differ from it only in their numbers.
template <class Entry>
std::string Numbered(const std::vector<Entry>& entries, size_t index, const std::string& name) {
    int alike = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i != index && RemoveNumbers(entries[i].Alias) == RemoveNumbers(name)) ++alike;
    }
    return alike == 0 ? name : name + std::to_string(alike);
}

}  // namespace corvel::aliases
