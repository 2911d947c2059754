#pragma once

#include <string_view>

namespace corvel::sdk {

/// The crash reporting service. The stand-in writes "crash_reports.jsonl" in the data folder and sends nothing.
class CrashReports {
public:
    static void Log(std::string_view line);
    static void RecordNonFatal(std::string_view message, std::string_view stackTrace);
};

}  // namespace corvel::sdk
