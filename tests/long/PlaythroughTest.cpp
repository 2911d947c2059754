#include <algorithm>
#include <map>
#include <vector>

#include "tests/support/Journey.h"

namespace corvel {
namespace {

/// All the puzzles, and then some that come again.
constexpr int levels = 310;
/// By then every popup has been opened once, and its pool holds it.
constexpr int warmUp = 30;
/// ASan holds freed memory back for a while, until its quarantine is full.
constexpr int residentWarmUp = 100;
/// The median of this many samples is compared, so that a level whose pictures happen to be loading counts for nothing.
constexpr size_t stretch = 21;

constexpr long kib = 1024;
constexpr long mib = 1024 * kib;
/// What one more entry of the level history may cost: the entry, its texts and words, and the room that its list keeps
/// in reserve.
constexpr long historyEntry = 3 * kib / 2;

/// The game at the start of a level, as soon as its board can be touched.
struct Start {
    int level = 0;
    int puzzle = 0;
    long nodes = 0;
    long kept = 0;
    long heap = 0;
    long resident = 0;
};

long Median(const std::vector<Start>& starts, int fromLevel, long Start::* measure) {
    std::vector<long> values;
    for (const Start& start : starts) {
        if (start.level >= fromLevel && values.size() < stretch) values.push_back(start.*measure);
    }
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values.at(values.size() / 2);
}

class Playthrough : public Journey, public testing::WithParamInterface<const char*> {
protected:
    Start Measure(int level) {
        // The stand-ins' record is the driver's, not the game's, and it grows up to its capacity.
        Ask("calls clear");
        const Json memory = Ask("memory");
        return {.level = level,
                .puzzle = static_cast<int>(Ask("answer")["level"].AsInteger()),
                .nodes = static_cast<long>(memory["nodes"].AsInteger()),
                .kept = static_cast<long>(memory["kept"].AsInteger()),
                .heap = static_cast<long>(memory["heap"].AsInteger()),
                .resident = static_cast<long>(memory["resident"].AsInteger())};
    }
};

TEST_P(Playthrough, EveryLevelIsWonAndNothingGrowsButTheHistory) {
    Set("device.language", GetParam());
    Launch();
    std::vector<Start> starts;
    for (int level = 1; level <= levels; ++level) {
        GoToBoard();
        starts.push_back(Measure(level));
        Play(1);
    }
    GoToBoard();
    const Start last = Measure(levels + 1);
    starts.push_back(last);
    EXPECT_EQ(Saves()["profile"]["_LevelHistory"].AsArray().size(), levels);

    // A puzzle that comes again is shown by as many nodes as the first time, give or take its level's badges.
    std::map<int, Start> firstTimes;
    int played = 0;
    for (const Start& start : starts) {
        if (start.level < warmUp) continue;
        const auto [first, isNew] = firstTimes.try_emplace(start.puzzle, start);
        if (isNew) continue;
        ++played;
        EXPECT_LE(start.nodes, first->second.nodes + 64)
            << "puzzle " << start.puzzle << " at levels " << first->second.level << " and " << start.level;
    }
    EXPECT_GE(played, 5) << "Too few puzzles came again to compare.";

    const auto warm = std::ranges::find(starts, warmUp, &Start::level);
    const long keptWhenWarm = std::ranges::max(std::ranges::subrange(warm, warm + warmUp), {}, &Start::kept).kept;
    for (const Start& start : std::ranges::subrange(warm, starts.end())) {
        EXPECT_LE(start.kept, keptWhenWarm + 96) << "level " << start.level;
    }

    const int lastStretch = levels + 1 - static_cast<int>(stretch);
    EXPECT_LE(Median(starts, lastStretch, &Start::heap),
              Median(starts, warmUp, &Start::heap) + (lastStretch - warmUp) * historyEntry + 64 * kib);
    EXPECT_LE(Median(starts, lastStretch, &Start::resident),
              Median(starts, residentWarmUp, &Start::resident) + 48 * mib);
    Quit();
}

INSTANTIATE_TEST_SUITE_P(, Playthrough, testing::Values("en", "es", "fr", "de", "pt", "ru"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace corvel
