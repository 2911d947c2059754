/*
 * Answers questions about past play by walking the whole level history at each call, with nothing
 * cached. Most queries first collect pointers to the won entries and then choose among them by
 * finish time, tile or id. The checks for a beaten level and an unlocked tile read the scores
 * directly instead, so aborted entries count there.
 */
#include <algorithm>
#include <set>

#include "game/game_flow/GameBehaviour.h"
#include "game/profile/Profile_Template.h"
#include "game/puzzle_tables/DBReader.h"

namespace corvel {
namespace {

const LevelProfile* MostRecent(const std::vector<const LevelProfile*>& entries) {
    // For an empty list `max_element` returns the end, which must not be dereferenced, hence the
    // test before it.
    return entries.empty() ? nullptr : *std::ranges::max_element(entries, {}, &LevelProfile::LevelFinished);
}

}  // namespace

void Profile_Template::AppendWonLevel(const LevelParameters& parameters, int level, int tile) {
    LevelProfile entry(1, parameters, level, tile);
    if (!levelHistory.empty()) {
        // Entries added in quick succession can read the same time, and the clock may have been
        // set back. If the last entry finished at tick 500 and this one also reads 500, it is
        // moved to 501. Otherwise `MostRecent`, which keeps the first of equals, would choose the
        // older one.
        entry.LevelFinished = std::max(entry.LevelFinished, levelHistory.back().LevelFinished + TimeSpan::FromTicks(1));
    }
    levelHistory.push_back(std::move(entry));
}

std::vector<const LevelProfile*> Profile_Template::GetHistory_LevelsAboveBeated(float threshold) const {
    std::vector<const LevelProfile*> won;
    for (const LevelProfile& entry : levelHistory) {
        if (entry.IsWon(threshold)) won.push_back(&entry);
    }
    return won;
}

int Profile_Template::GetHistory_DistinctLevelsCompleted(float threshold) const {
    return static_cast<int>(GetHistory_LevelsAboveBeated(threshold).size());
}

const LevelProfile* Profile_Template::GetHistory_MostRecentBeated(float threshold) const {
    return MostRecent(GetHistory_LevelsAboveBeated(threshold));
}

const LevelProfile* Profile_Template::GetHistory_MostRecentBeated_OnTile(int tile, float threshold) const {
    auto won = GetHistory_LevelsAboveBeated(threshold);
    std::erase_if(won, [tile](const LevelProfile* entry) { return entry->Parameters.ParentLevel != tile; });
    return MostRecent(won);
}

std::optional<int> Profile_Template::GetHistory_GreaterLevelEverBeated(float threshold) const {
    std::optional<int> greatest;
    for (const LevelProfile* entry : GetHistory_LevelsAboveBeated(threshold)) {
        // An empty optional compares less than any number, so the first won entry is always taken.
        if (greatest < entry->Parameters.ID) greatest = entry->Parameters.ID;
    }
    return greatest;
}

bool Profile_Template::GetHistory_IsLevelBeated(int levelID, const GameBehaviour& gb) const {
    return std::ranges::any_of(levelHistory, [&](const LevelProfile& entry) {
        return entry.Parameters.ID == levelID && entry.Beated > gb.LevelWonThreshold;
    });
}

bool Profile_Template::GetHistory_IsTileUnlocked(int tile, const GameBehaviour& gb) const {
    if (tile <= 1) return true;
    // Without this, a preceding tile with no levels would require 0 of them and open the next one
    // before anything was played.
    if (levelHistory.empty()) return false;
    const std::vector<int> ids = DBReader::GetLevelsAtTile(tile - 1);
    // Counts levels, not entries, so replaying one adds nothing. If the preceding tile holds 5, 6
    // and 7, and the history has 5 twice and 6 once, the result is 2. That is enough when `xStars`
    // is 2, but not when the whole tile is required.
    const auto stars = std::ranges::count_if(ids, [&](int id) {
        return std::ranges::any_of(levelHistory, [&](const LevelProfile& entry) {
            return entry.Parameters.ID == id && entry.Beated >= gb.LevelWonThreshold;
        });
    });
    return stars >= (gb.UnlockTileMode == UnlockTileModeEnum::XStars ? gb.xStars : std::ssize(ids));
}

std::vector<int> Profile_Template::GetLevelsAvalaible() const {
    std::set<int> ids;
    for (const LevelProfile* entry : GetHistory_LevelsAboveBeated(Behaviour().LevelWonThreshold)) {
        ids.insert(entry->Parameters.ID);
    }
    // The set is sorted, so its last element is the highest id. Won levels 2 and 5 give 2, 5, 6,
    // and no wins give just 1.
    ids.insert(ids.empty() ? 1 : *ids.rbegin() + 1);
    return {ids.begin(), ids.end()};
}

std::vector<int> Profile_Template::GetAllLevelsInLevelParameters() const {
    std::vector<int> ids;
    for (int id = 1, last = DBReader::GetNumberOfLevelParameters(); id <= last; ++id) ids.push_back(id);
    return ids;
}

}  // namespace corvel
