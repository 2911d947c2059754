/*
 * Keeps one list of levels per language and answers level questions from it. Lookups go through
 * GenerateDicPuzzleID, which builds the list on first use and then returns the cached one. A
 * configuration update empties the cache, so the next lookup builds afresh, while callers that
 * hold an old list can go on reading it.
 */
#include "game/puzzle_tables/ReorderDic.h"

#include <algorithm>

#include "core/remote_config/RemoteConfigManager.h"
#include "core/util/Extensions.h"

namespace corvel {
namespace {

/// Shorter word levels are too slight to be played for their own sake.
constexpr std::size_t leastWordsOfRandomLevel = 5;

std::optional<int> RandomLevelOfMode(const ReorderDic::Order& order, bool wordGame) {
    std::vector<int> candidates;
    for (const LevelParameters& level : order) {
        if (level.IsWordGame != wordGame || !level.HasPuzzle()) continue;
        // A word level with four words is passed over and one with five is taken; a Corvel level
        // needs only its puzzle.
        if (!wordGame || level.WordsToFind.size() >= leastWordsOfRandomLevel) candidates.push_back(level.ID);
    }
    if (candidates.empty()) return std::nullopt;
    return Extensions::RandomItem(candidates);
}

std::optional<int> RandomLevel(const ReorderDic::Order& order, bool preferWordGame) {
    const std::optional<int> preferred = RandomLevelOfMode(order, preferWordGame);
    return preferred ? preferred : RandomLevelOfMode(order, !preferWordGame);
}

}  // namespace

void ReorderDic::Initialize() {
    RemoteConfigManager::OnUpdated.Add(DropCache);
}

std::shared_ptr<const ReorderDic::Order> ReorderDic::GenerateDicPuzzleID(const std::string& lang) {
    if (!dic_PuzzleID.contains(lang)) dic_PuzzleID.emplace(lang, std::make_shared<Order>(GenerateLanguage(lang)));
    return dic_PuzzleID.at(lang);
}

std::shared_ptr<const LevelParameters> ReorderDic::GetPuzzle_ID(int level_id, const std::string& lang) {
    const auto order = GenerateDicPuzzleID(lang);
    // Level 1 is item 0, and the size itself is the last valid ID. This relies on each level's ID
    // being its place in the list.
    if (level_id <= 0 || level_id > std::ssize(*order)) return nullptr;
    // The definition keeps its order alive when the cache is dropped.
    return {order, &(*order)[level_id - 1]};
}

int ReorderDic::GetTileOfLevel(int levelID, const std::string& lang) {
    const auto level = GetPuzzle_ID(levelID, lang);
    return level ? level->ParentLevel : 0;
}

int ReorderDic::GetMaxLevel(const std::string& lang) {
    return static_cast<int>(GenerateDicPuzzleID(lang)->size());
}

std::vector<int> ReorderDic::GetLevelsTile(int tileID, const std::string& lang) {
    const auto order = GenerateDicPuzzleID(lang);
    if (tileID <= 0 || order->empty()) return {};
    // If the last tile is 4, asking for tile 9 gives the levels of tile 4. The placeholder list
    // lies on tile 0, so there a positive tile gives all 200.
    const int tile = std::min(tileID, order->back().ParentLevel);
    std::vector<int> ids;
    for (const LevelParameters& level : *order) {
        if (level.ParentLevel == tile) ids.push_back(level.ID);
    }
    return ids;
}

bool ReorderDic::IsOnlyCorvelMode(const std::string& lang) {
    const int lastTile = GetTileOfLevel(GetMaxLevel(lang), lang);
    // none_of is true for an empty list, so an empty order and the placeholder list, whose last
    // tile is 0, both count as Corvel only.
    return std::ranges::none_of(GetLevelsTile(lastTile, lang), [&](int id) {
        const auto level = GetPuzzle_ID(id, lang);
        return level && level->IsWordGame;
    });
}

std::optional<int> ReorderDic::GetRandomCorvelLevel(const std::string& lang) {
    return RandomLevel(*GenerateDicPuzzleID(lang), false);
}

std::optional<int> ReorderDic::GetRandomWordGameLevel(const std::string& lang) {
    return RandomLevel(*GenerateDicPuzzleID(lang), true);
}

}  // namespace corvel
