#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/json/Json.h"

namespace corvel {

/// What the command line asked for.
struct Flags {
    static constexpr int largestSide = 8192;

    std::optional<std::filesystem::path> data;
    std::optional<glm::ivec2> size;
    std::optional<uint64_t> seed;
    Json::Object settings;
};

/// A setting's value: JSON, or a bare word, which spares quoting a text twice in a shell. Throws for anything else.
Json ParseSettingValue(std::string_view text);

/// The whole of a `main`: reads the flags and calls `run`, unless they ask for help or the version. A wrong flag, or an
/// error that `run` throws, becomes one line on stderr and a status that is not 0.
int RunProgram(int argc, const char* const* argv, const std::string& name, const std::string& description,
               const std::function<void(const Flags&)>& run);

}  // namespace corvel
