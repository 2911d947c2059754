// Saving and loading the profile as its level history grows: both should grow in proportion to the history.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "game/profile/Profile.h"
#include "platform/Folders.h"

namespace corvel {
namespace {

/// A player who has won so many levels, word levels and picture levels by turns.
std::shared_ptr<Profile> PlayerWith(int levels) {
    auto profile = std::make_shared<Profile>();
    for (int id = 1; id <= levels; ++id) {
        const int tile = (id - 1) / 20 + 1;
        const LevelParameters parameters =
            id % 3 == 0 ? LevelParameters(id, CORVEL_GAMESCENE, tile, "LANTERN", "lamp_01", "lighthouse_02", 2, 4)
                        : LevelParameters(id, WORDGAME_GAMESCENE, tile, {"STONE", "NOTES", "TONES", "ONSET", "SET"});
        profile->AppendWonLevel(parameters, (id - 1) % 20 + 1, tile);
    }
    return profile;
}

void SaveProfile(benchmark::State& state) {
    const auto profile = PlayerWith(static_cast<int>(state.range(0)));
    for (auto _ : state) profile->Save();
    state.SetComplexityN(state.range(0));
}

void LoadProfile(benchmark::State& state) {
    PlayerWith(static_cast<int>(state.range(0)))->Save();
    for (auto _ : state) benchmark::DoNotOptimize(std::make_shared<Profile>()->Load());
    state.SetComplexityN(state.range(0));
}

const std::vector<int64_t> histories{100, 300, 1'000, 3'000, 10'000};
BENCHMARK(SaveProfile)->ArgsProduct({histories})->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadProfile)->ArgsProduct({histories})->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvel

int main(int argc, char** argv) {
    // The saves go to a folder of their own, on a disk in memory where there is one: the disk's flush is not measured.
    const std::filesystem::path memory = "/dev/shm";
    const auto base = std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    const std::filesystem::path data = base / ("corvel-bench-" + std::to_string(::getpid()));
    corvel::Folders::SetData(data);
    corvel::Folders::Prepare();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(data);
    return 0;
}
