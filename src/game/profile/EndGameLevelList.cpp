/*
 * Draws random level ids from one bag per language, without repeats until a bag runs out. A draw
 * first finds, adds or replaces the bag, then refills it if empty, and finally removes the chosen
 * id through `Take`. The ids still left are part of the described data.
 */
#include "game/profile/EndGameLevelList.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Random.h"
#include "engine/json/Members.h"

namespace corvel {

int SingleEndgameList::GetRandomID() {
    RefillIfEmpty();
    // After a refill the list is empty only if `MaxLevels` is below 1, and then no random index
    // may be asked for.
    return LevelsAvalaible.empty() ? 0 : Take(Random::Index(LevelsAvalaible.size()));
}

int SingleEndgameList::GetRandomID_Nearby(int levelID, int maxRange, int minAprox) {
    RefillIfEmpty();
    // The sum is made in 64 bits, so it can't overflow an int, and is held at 1, the lowest id.
    const auto at = [levelID](std::int64_t offset) { return std::max<std::int64_t>(1, levelID + offset); };
    std::int64_t farthest = maxRange;
    std::int64_t nearest = minAprox;
    for (int widenings = 0; widenings <= MaxLevels; ++widenings) {
        std::vector<std::size_t> candidates;
        for (std::size_t i = 0; i < LevelsAvalaible.size(); ++i) {
            const int id = LevelsAvalaible[i];
            // With level 50, `maxRange` 10 and `minAprox` 5, the ids 40 to 44 and 55 to 59
            // qualify. One widening makes that 39 to 45 and 54 to 60.
            const bool isBelow = id >= at(-farthest) && id < at(-nearest);
            const bool isAbove = id >= at(nearest) && id < at(farthest) && id < MaxLevels;
            if (isBelow || isAbove) candidates.push_back(i);
        }
        if (!candidates.empty()) return Take(candidates[Random::Index(candidates.size())]);
        ++farthest;
        nearest = std::max<std::int64_t>(1, nearest - 1);
    }
    // The level itself, the one before it and the last one are in no range, however wide.
    return GetRandomID();
}

void SingleEndgameList::RefillIfEmpty() {
    if (!LevelsAvalaible.empty()) return;
    for (int id = 1; id <= MaxLevels; ++id) LevelsAvalaible.push_back(id);
}

int SingleEndgameList::Take(std::size_t index) {
    const int id = LevelsAvalaible[index];
    LevelsAvalaible.erase(LevelsAvalaible.begin() + static_cast<std::ptrdiff_t>(index));
    return id;
}

void SingleEndgameList::Describe(Members& m) {
    m("Language", Language);
    m("MaxLevels", MaxLevels);
    m("LevelsAvalaible", LevelsAvalaible);
}

int EndGameLevelList::GetRandomID(int maxLevels, const std::string& lang) {
    return Bag(maxLevels, lang).GetRandomID();
}

int EndGameLevelList::GetRandomID_Nearby(int maxLevels, const std::string& lang, int levelID, int maxRange,
                                         int minAprox) {
    return Bag(maxLevels, lang).GetRandomID_Nearby(levelID, maxRange, minAprox);
}

// The reference is good only until the next call, since adding a bag can move the others.
SingleEndgameList& EndGameLevelList::Bag(int maxLevels, const std::string& lang) {
    const SingleEndgameList fresh{.Language = lang, .MaxLevels = maxLevels};
    const auto bag = std::ranges::find(dicLevel, lang, &SingleEndgameList::Language);
    if (bag == dicLevel.end()) return dicLevel.emplace_back(fresh);
    if (bag->MaxLevels != maxLevels) *bag = fresh;
    return *bag;
}

void EndGameLevelList::Describe(Members& m) {
    m("dicLevel", dicLevel);
}

}  // namespace corvel
