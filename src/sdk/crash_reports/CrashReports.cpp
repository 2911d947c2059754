/*
 * Adds log lines and non-fatal errors to one report, where the kinds "log" and "non_fatal" tell
 * them apart.
 */
#include "sdk/crash_reports/CrashReports.h"

#include "sdk/ReportFile.h"

namespace corvel::sdk {

void CrashReports::Log(std::string_view line) {
    ReportFile::Add("crash_reports", "log", {{"text", line}});
}

void CrashReports::RecordNonFatal(std::string_view message, std::string_view stackTrace) {
    ReportFile::Add("crash_reports", "non_fatal", {{"text", message}, {"stack", stackTrace}});
}

}  // namespace corvel::sdk
