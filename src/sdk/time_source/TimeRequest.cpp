#include "sdk/time_source/TimeRequest.h"

#include <string_view>

#include "engine/base/Time.h"
#include "engine/device/Settings.h"
#include "platform/DeviceClock.h"
#include "sdk/Calls.h"

namespace corvel::sdk {
namespace {

constexpr std::string_view standIn = "stand-in";
/// Its answer has no body and is never served from a cache, which would make its date stale.
constexpr std::string_view publicServer = "https://www.google.com/generate_204";

std::optional<HttpResponse> StandInAnswer() {
    const std::string outcome = Settings::Text("time.outcome", "ok");
    if (outcome == "silent") return std::nullopt;
    if (outcome == "fail") return HttpResponse{.status = 500};
    return HttpResponse{.status = 200, .headers = {{"date", DeviceClock::TrueUtcNow().ToHttpDate()}}};
}

}  // namespace

TimeRequest::TimeRequest() : sentInFrame(Time::Frame()) {
    const std::string source = Settings::Text("time.source", DeviceClock::IsVirtual() ? standIn : publicServer);
    Calls::Record("time_source", "get", {{"source", source}});
    if (IsWebAddress(source)) {
        request.emplace(source);
    } else {
        sent = source == standIn;
    }
}

bool TimeRequest::Poll() {
    if (!sent || response) return true;
    if (request) {
        if (request->IsDone()) response = request->Response();
    } else if (Time::Frame() > sentInFrame) {
        response = StandInAnswer();
    }
    return response.has_value();
}

}  // namespace corvel::sdk
