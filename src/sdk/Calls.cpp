/*
 * Keeps a bounded history of calls in one list behind a mutex. Record adds to it, Of copies out
 * what matches, and ToJson builds on such a copy, so readers hold no lock while they use the
 * result.
 */
#include "sdk/Calls.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <mutex>
#include <utility>

#include "platform/Log.h"

namespace corvel::sdk {
namespace {

struct History {
    std::mutex mutex;
    std::deque<Call> calls;
};

History& TheHistory() {
    // Never destroyed, since a worker thread or a static's destructor may still log while the program ends.
    [[clang::no_destroy]] static History history;
    return history;
}

}  // namespace

void Calls::Record(std::string_view service, std::string_view operation, Json::Object arguments) {
    auto& [mutex, calls] = TheHistory();
    const std::scoped_lock lock(mutex);
    // Makes room before adding, so the list never exceeds `capacity`: the 4097th call pushes out
    // the first.
    if (calls.size() == capacity) calls.pop_front();
    calls.push_back({std::string(service), std::string(operation), std::move(arguments)});
}

void Calls::RecordLog() {
    Log::SetListener([](Log::Level level, std::string_view text) {
        // Debug lines are skipped, and each level other than Error is recorded as a warning.
        if (level != Log::Level::Debug)
            Record("log", level == Log::Level::Error ? "error" : "warning", {{"text", text}});
    });
}

std::vector<Call> Calls::Of(std::string_view service, std::string_view operation) {
    auto& [mutex, calls] = TheHistory();
    const std::scoped_lock lock(mutex);
    std::vector<Call> matches;
    std::ranges::copy_if(calls, std::back_inserter(matches), [&](const Call& call) {
        return (service.empty() || call.service == service) && (operation.empty() || call.operation == operation);
    });
    return matches;
}

Json Calls::ToJson() {
    Json::Array list;
    for (const Call& call : Of()) {
        Json::Object entry{{"service", call.service}, {"call", call.operation}};
        // The arguments follow the two names, in their own order.
        std::ranges::copy(call.arguments.AsObject(), std::back_inserter(entry));
        list.emplace_back(std::move(entry));
    }
    return list;
}

void Calls::Clear() {
    auto& [mutex, calls] = TheHistory();
    const std::scoped_lock lock(mutex);
    calls.clear();
}

}  // namespace corvel::sdk
