/*
 * Points the data folder at a temporary one, marks the service core's dependencies as valid, and
 * later reads reports back out of the recorded sdk calls. Nothing is kept here, so each query
 * walks the record again.
 */
#include "tests/support/CapturedReports.h"

#include <string_view>

#include "core/service_core/ServiceCore_Template.h"
#include "platform/Folders.h"
#include "sdk/Calls.h"

namespace corvel {

CapturedReports::CapturedReports() {
    Folders::SetData(data.Path());
    ServiceCore_Template::DependenciesValid = true;
}

std::vector<std::string> CapturedReports::Warnings() const {
    constexpr std::size_t start = std::string_view("Warning: ").size();
    std::vector<std::string> texts;
    for (const sdk::Call& call : sdk::Calls::Of("crash_reports", "log")) {
        // Keeps what lies between the prefix and the first line break: "Warning: low\nstack" gives
        // "low". Without a line break the count is huge, and `substr` stops at the end.
        const std::string& line = call.arguments["text"].AsString();
        texts.push_back(line.substr(start, line.find('\n') - start));
    }
    return texts;
}

std::vector<std::string> CapturedReports::Errors() const {
    std::vector<std::string> texts;
    for (const sdk::Call& call : sdk::Calls::Of("crash_reports", "non_fatal")) {
        texts.push_back(call.arguments["text"].AsString());
    }
    return texts;
}

}  // namespace corvel
