#include <algorithm>
#include <vector>

#include "engine/draw/Display.h"
#include "engine/scene/Scenes.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "sdk/Calls.h"
#include "tools/drive/Driver.h"
#include "tools/drive/commands/Commands.h"

namespace corvel::drive {
namespace {

size_t CountNodes(const Node& node) {
    size_t count = 1;
    for (const Node& child : node.Children()) count += CountNodes(child);
    return count;
}

float Percentile(const std::vector<float>& sorted, size_t percent) {
    return sorted.empty() ? 0 : sorted[(sorted.size() * percent + 99) / 100 - 1];
}

Json::Object Stats(Driver& driver, Arguments& arguments) {
    arguments.End();
    Display::SetMeasuring(true);
    const Display::Statistics drawing = Display::TakeStatistics();
    std::vector<float> times = driver.TakeFrameTimes();
    std::ranges::sort(times);
    size_t nodes = 0;
    for (const Node* root : Scenes::Roots()) nodes += CountNodes(*root);
    return {{"frames", times.size()},
            {"frames_drawn", drawing.framesDrawn},
            {"frame_ms_p50", Percentile(times, 50)},
            {"frame_ms_p99", Percentile(times, 99)},
            {"frame_ms_max", Percentile(times, 100)},
            {"batches_max", drawing.batchesMax},
            {"nodes", nodes}};
}

Json::Object Calls(Driver& /*driver*/, Arguments& arguments) {
    arguments.End();
    return {{"calls", sdk::Calls::ToJson()}};
}

Json::Object Saves(Driver& /*driver*/, Arguments& arguments) {
    arguments.End();
    const auto flow = GameFlow_Template::i();
    return {{"profile", flow && flow->Profile ? ToJson(*flow->Profile) : Json()},
            {"session", flow && flow->CurrentSession ? ToJson(*flow->CurrentSession) : Json()}};
}

}  // namespace

void AddReportCommands(Driver& driver) {
    driver.Add("stats", Stats);
    driver.Add("calls", Calls);
    driver.Add("saves", Saves);
}

}  // namespace corvel::drive
