#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace corvel::sdk {

struct Call {
    std::string service;
    std::string operation;
    /// An object.
    Json arguments;
};

/// What the stand-ins were asked, oldest first, for tests and the driver to look at. Safe to use from any thread.
///
///     Calls::Record("ads", "show", {{"unit", unit}});
class Calls {
public:
    /// Beyond this many, the oldest are forgotten.
    static constexpr std::size_t capacity = 4096;

    Calls() = delete;

    static void Record(std::string_view service, std::string_view operation, Json::Object arguments = {});
    /// Becomes the log's listener, and records each warning and error as the operation "warning" or "error" of the
    /// service "log", with its "text". Those of `Trace` are always recorded so.
    static void RecordLog();

    /// An empty name matches all.
    static std::vector<Call> Of(std::string_view service = {}, std::string_view operation = {});
    /// Every call as an object with its "service", its "call" and its arguments.
    static Json ToJson();
    static void Clear();
};

}  // namespace corvel::sdk
