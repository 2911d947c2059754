/*
 * Reads the command line into Flags, runs the program with them and turns the outcome into an exit
 * status. Declare ties each option to a field or to a parser, and those parsers report bad text as
 * CLI errors, so that RunProgram can tell a usage mistake from a failure of the run itself.
 */
#include "app/Flags.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

#include "platform/StackTrace.h"
#include "platform/Strings.h"

namespace corvel {
namespace {

constexpr int failureStatus = 1;
constexpr int usageStatus = 2;

glm::ivec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is not a number becomes 0 and fails the range check below. Text without an x,
    // such as 540, has the same front and back and would pass as a square, hence the check on the
    // count.
    const glm::ivec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Flags::largestSide) {
        throw CLI::ValidationError("--size", fmt::format("'{}' is not a size such as 540x960", text));
    }
    return size;
}

std::pair<std::string, Json> ParseSetting(const std::string& text) {
    // Only the first equals sign separates, so a=b=c gives the key a and the value b=c.
    const size_t equals = text.find('=');
    if (equals == 0 || equals == std::string::npos) {
        throw CLI::ValidationError("--set", fmt::format("'{}' is not of the form KEY=JSON", text));
    }
    try {
        return {text.substr(0, equals), ParseSettingValue(text.substr(equals + 1))};
    } catch (const std::invalid_argument& error) {
        // Rethrown as a CLI error, so that a bad value ends with usageStatus and not
        // failureStatus.
        throw CLI::ValidationError("--set", error.what());
    }
}

void Declare(CLI::App& parser, Flags& flags) {
    const auto setSize = [&flags](const std::string& text) { flags.size = ParseSize(text); };
    const auto addSetting = [&flags](const std::string& text) { flags.settings.push_back(ParseSetting(text)); };

    parser.set_version_flag("--version", parser.get_name() + " " CORVEL_VERSION);
    parser.add_option("--data", flags.data, "Keep the saves in this folder")->type_name("DIR");
    parser.add_option_function<std::string>("--size", setSize, "The size of the window")->type_name("WxH");
    parser.add_option("--seed", flags.seed, "Seed the random generator")->type_name("N");
    // Triggering on each parse appends one pair per occurrence, in the order of the command line.
    parser.add_option_function<std::string>("--set", addSetting, "Change a setting (see docs/settings.md); repeatable")
        ->type_name("KEY=JSON")
        ->trigger_on_parse();
}

int Fail(const std::string& name, const std::exception& error, int status) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    return status;
}

}  // namespace

Json ParseSettingValue(std::string_view text) {
    // JSON is tried first, so 12 and true keep their types, while a bare word such as dark falls
    // through and becomes text. Text holding brackets, braces or quotes is taken for broken JSON
    // and refused.
    if (std::optional<Json> value = Json::TryParse(text)) return *value;
    if (text.empty() || text.find_first_of("{}[]\"") != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("'{}' is not JSON", text));
    }
    return text;
}

int RunProgram(int argc, const char* const* argv, const std::string& name, const std::string& description,
               const std::function<void(const Flags&)>& run) {
    Flags flags;
    CLI::App parser(description, name);
    Declare(parser, flags);
    try {
        parser.parse(argc, argv);
        PrepareStackTraces();
        run(flags);
        return 0;
    } catch (const CLI::Success& request) {
        // Requests for help or the version are exceptions too. Success derives from ParseError, so
        // it has to be caught before it.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        return Fail(name, error, usageStatus);
    } catch (const std::exception& error) {
        return Fail(name, error, failureStatus);
    }
}

}  // namespace corvel
