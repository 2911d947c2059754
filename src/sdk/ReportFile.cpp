/*
 * Records a report in the call history, then appends it as a line of JSON to its service's file,
 * which is renamed when full.
 */
#include "sdk/ReportFile.h"

#include <fmt/format.h>

#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "sdk/Calls.h"

namespace corvel::sdk {

void ReportFile::Add(std::string_view service, std::string_view operation, Json::Object details) {
    Calls::Record(service, operation, details);

    details.insert(details.begin(), {{"time", DateTime::UtcNow().ToIso()}, {"call", operation}});
    const std::string line = Json(std::move(details)).Dump() + '\n';
    const Files::Path file = Folders::Data() / fmt::format("{}.jsonl", service);
    try {
        // Counts the new line before writing it: at 524,200 bytes, a line of 100 would pass
        // 524,288, so it starts a new file.
        if (Files::Exists(file) && Files::Size(file) + line.size() > maxBytes) {
            Files::Rename(file, Folders::Data() / fmt::format("{}.old.jsonl", service));
        }
        Files::Append(file, line);
    } catch (const FileError& error) {
        // Logged as Debug, which the listener of Calls::RecordLog leaves out.
        Log::Debug(error.what());
    }
}

}  // namespace corvel::sdk
