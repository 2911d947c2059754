/*
 * Each message goes two ways: a record in sdk::Calls straight away, and an action handed to
 * ServiceCore_Template that passes it to the crash reports with the caller's stack.
 */
#include "core/util/Trace.h"

#include <fmt/format.h>

#include "core/service_core/ServiceCore_Template.h"
#include "sdk/Calls.h"
#include "sdk/crash_reports/CrashReports.h"

namespace corvel {

void Trace::Warn(std::string_view text, const std::string& stack) {
    sdk::Calls::Record("log", "warning", {{"text", text}});
    const std::string line = fmt::format("Warning: {}\n{}", text, stack);
    // The lambda holds its own string, because `text` is only a view and may end with the caller's
    // statement.
    ServiceCore_Template::DoServiceCoreAction([line] { sdk::CrashReports::Log(line); });
}

void Trace::Fail(std::string_view text, const std::string& stack) {
    sdk::Calls::Record("log", "error", {{"text", text}});
    const TraceException error(std::string(text), stack);
    ServiceCore_Template::DoServiceCoreAction(
        [error] { sdk::CrashReports::RecordNonFatal(error.what(), error.StackTrace()); });
}

std::string Trace::Format(std::string_view format, fmt::format_args args) {
    try {
        return fmt::vformat(format, args);
    } catch (const fmt::format_error&) {
        return std::string(format);
    }
}

}  // namespace corvel
