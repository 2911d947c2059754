/*
 * Answers with figures about the running program: frame times and drawing, node counts and memory,
 * the recorded SDK calls, and the profile and session as JSON. The handlers gather their numbers
 * on request through the small helpers above them and keep nothing between commands. They do act
 * on what they report: "stats" turns measuring on, and "calls clear" empties the record.
 */
#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <malloc.h>
#include <unistd.h>
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define CORVEL_SANITIZED_HEAP
#endif
#endif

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
    // The node itself counts, so a leaf gives 1 and a root with two leaves gives 3.
    size_t count = 1;
    for (const Node& child : node.Children()) count += CountNodes(child);
    return count;
}

size_t CountNodes() {
    size_t nodes = 0;
    for (const Node* root : Scenes::Roots()) nodes += CountNodes(*root);
    return nodes;
}

/// The bytes that the program holds on its heap now, freed blocks not counted.
size_t HeapInUse() {
#ifdef CORVEL_SANITIZED_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // The first figure covers blocks in use in malloc's arenas, the second those it mapped on
    // their own. Large blocks are usually in the second, so both are needed.
    return heap.uordblks + heap.hblkhd;
#endif
}

size_t ResidentBytes() {
    // Not through Files, whose steps a test may be counting.
    std::ifstream pages("/proc/self/statm");
    size_t size = 0;
    size_t resident = 0;
    // The file counts in pages, total size first and resident second. The size is read only to get
    // past it. If the file cannot be read, the result is 0.
    pages >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

float Percentile(const std::vector<float>& sorted, size_t percent) {
    // Takes the nearest rank, rounded up. For 10 times, percent 50 gives (500 + 99) / 100 - 1 = 4,
    // the fifth smallest, and percent 99 gives index 9, the largest. The percent must be from 1 to
    // 100: at 0 the index would wrap below zero.
    return sorted.empty() ? 0 : sorted[(sorted.size() * percent + 99) / 100 - 1];
}

Json::Object Stats(Driver& driver, Arguments& arguments) {
    arguments.End();
    Display::SetMeasuring(true);
    const Display::Statistics drawing = Display::TakeStatistics();
    std::vector<float> times = driver.TakeFrameTimes();
    // Percentile only picks an index, so the times must be in rising order by then.
    std::ranges::sort(times);
    return {{"frames", times.size()},
            {"frames_drawn", drawing.framesDrawn},
            {"frame_ms_p50", Percentile(times, 50)},
            {"frame_ms_p99", Percentile(times, 99)},
            {"frame_ms_max", Percentile(times, 100)},
            {"batches_max", drawing.batchesMax},
            {"nodes", CountNodes()}};
}

Json::Object Memory(Driver& /*driver*/, Arguments& arguments) {
    arguments.End();
    return {{"nodes", CountNodes()},
            {"kept", CountNodes(Scenes::Kept())},
            {"heap", HeapInUse()},
            {"resident", ResidentBytes()}};
}

Json::Object Calls(Driver& /*driver*/, Arguments& arguments) {
    const bool forgetting = !arguments.IsEmpty();
    if (forgetting && arguments.Word("clear") != "clear") throw std::invalid_argument("calls takes only 'clear'");
    arguments.End();
    // The answer is built before the record is cleared, so "calls clear" still returns what it is
    // about to forget.
    Json::Object answer{{"calls", sdk::Calls::ToJson()}};
    if (forgetting) sdk::Calls::Clear();
    return answer;
}

Json::Object Saves(Driver& /*driver*/, Arguments& arguments) {
    arguments.End();
    const auto flow = GameFlow_Template::i();
    // Without a flow, or without a profile or session in it, the field stays in the answer and
    // holds an empty Json().
    return {{"profile", flow && flow->Profile ? ToJson(*flow->Profile) : Json()},
            {"session", flow && flow->CurrentSession ? ToJson(*flow->CurrentSession) : Json()}};
}

}  // namespace

void AddReportCommands(Driver& driver) {
    driver.Add("stats", Stats);
    driver.Add("memory", Memory);
    driver.Add("calls", Calls);
    driver.Add("saves", Saves);
}

}  // namespace corvel::drive
