/*
 * Works out how many words of a listed level start as visited, as a percentage of its word count.
 * Each language's list is parsed on first use and then kept in a static map.
 */
#include "play/hints/IniHintsManager.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/localization/Localization.h"
#include "core/remote_config/RemoteConfigManager.h"

namespace corvel {
namespace {

/// Level ids between commas.
std::string_view ListedLevels(const std::string& /*language*/) {
    return "";
}

// An entry counts only if all of it is a number that fits an int, so "12,x7, 5,30" gives 12 and
// 30: the space before the 5 rules it out too.
std::vector<int> ParseIds(std::string_view text) {
    std::vector<int> ids;
    while (!text.empty()) {
        const std::string_view entry = text.substr(0, text.find(','));
        int id = 0;
        const auto [end, error] = std::from_chars(entry.begin(), entry.end(), id);
        if (error == std::errc() && end == entry.end()) ids.push_back(id);
        // The last entry has no comma after it, so one more than its size would run past the end
        // of the text; the minimum prevents that.
        text.remove_prefix(std::min(entry.size() + 1, text.size()));
    }
    return ids;
}

}  // namespace

int IniHintsManager::GetAmountOfInitHints(int levelID, int amountOfWords) {
    if (std::ranges::count(LevelsOf(PrimaryCode(Localization::SelectedLanguage())), levelID) == 0) return 0;
    // The fraction is dropped: 30 percent of 7 words is 210 / 100, which gives 2.
    return RemoteConfigManager::GamePlaySettings()->INIHINTS_PERC * amountOfWords / 100;
}

const std::vector<int>& IniHintsManager::LevelsOf(const std::string& language) {
    // An existing entry is left as it is, so even an empty list is parsed only once. References
    // into a map stay valid when other languages are added.
    const auto [entry, isNew] = _initial_Hints_Dic.try_emplace(language);
    if (isNew) entry->second = ParseIds(ListedLevels(language));
    return entry->second;
}

}  // namespace corvel
