/*
 * Lets time pass in the game, either for a given number of seconds or until something appears or
 * goes away. IsThere answers whether a thing is on the screen now, and Until has the driver repeat
 * that question until the answer is the wanted one or patience runs out.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "platform/Strings.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Sight.h"
#include "tools/drive/commands/Commands.h"

namespace corvel::drive {
namespace {

constexpr double longestWait = 1e9;
constexpr double patience = 30;

/// For popups, texts and targets, an empty `name` stands for any.
bool IsThere(const std::string& kind, const std::string& name) {
    if (kind == "scene") return Scenes::ActiveName() == name;
    if (kind == "popup") {
        return std::ranges::any_of(OpenPopups(), [&](const std::string& open) { return name.empty() || open == name; });
    }
    if (kind == "text") {
        return std::ranges::any_of(VisibleTexts(), [&](const Seen& seen) { return Contains(seen.text, name); });
    }
    if (kind == "target") {
        return std::ranges::any_of(VisibleTargets(), [&](const Seen& seen) {
            // A disabled target counts as absent, so "until no target" is also met when the target
            // is merely disabled.
            return seen.enabled && (name.empty() || seen.name == name || PathEndsWith(seen.node->Path(), name));
        });
    }
    throw std::invalid_argument(fmt::format("'{}' is not one of scene, popup, text and target", kind));
}

Json::Object Wait(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Number("SECONDS", 0, longestWait);
    arguments.End();
    driver.Wait(seconds);
    return {};
}

Json::Object Until(Driver& driver, Arguments& arguments) {
    std::string kind = arguments.Word("what to wait for");
    // A leading "no" turns the question round, and the kind is then the next word: "until no popup
    // Rate" gives wanted false, kind "popup" and name "Rate".
    const bool wanted = kind != "no";
    if (!wanted) kind = arguments.Word("what to wait for");
    const std::string name = arguments.IsEmpty() ? "" : arguments.Rest("NAME");

    if (driver.WaitUntil([&] { return IsThere(kind, name) == wanted; }, patience)) return {};
    // For that example the message reads "after 30 seconds there is still a popup 'Rate'".
    throw std::runtime_error(
        fmt::format("after {} seconds there is {} {} '{}'", patience, wanted ? "no" : "still a", kind, name));
}

}  // namespace

void AddWaitCommands(Driver& driver) {
    driver.Add("wait", Wait);
    driver.Add("until", Until);
}

}  // namespace corvel::drive
