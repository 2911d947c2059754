#pragma once

#include <cstdint>
#include <string_view>

#include "engine/json/Json.h"

namespace corvel::sdk {

/// Where the stand-ins of the reporting services put what a real service would be sent: one JSON object a line, in
/// "<service>.jsonl" in the data folder. A full file becomes "<service>.old.jsonl", in place of the one before.
class ReportFile {
public:
    static constexpr std::uintmax_t maxBytes = std::uintmax_t{512} * 1024;

    /// Also records the call. A line that cannot be written is lost.
    static void Add(std::string_view service, std::string_view operation, Json::Object details);
};

}  // namespace corvel::sdk
