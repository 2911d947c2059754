#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/HttpGet.h"

namespace corvel::sdk {

/// One question to the time server, sent on construction: a GET whose answer carries a date header. While the clock is
/// virtual a stand-in answers, in the next frame; docs/settings.md has the `time.*` settings.
class TimeRequest {
public:
    TimeRequest();

    /// Whether it is over. A request that could not be sent is over at once.
    bool Poll();

    bool WasSent() const { return sent; }
    /// It ended with a connection error or an error status.
    bool HasFailed() const { return response && !response->Succeeded(); }
    /// Empty when the answer had none.
    std::string DateHeader() const { return response ? response->Header("date") : ""; }

private:
    bool sent = true;
    std::uint64_t sentInFrame;
    /// None for the stand-in.
    std::optional<HttpGet> request;
    std::optional<HttpResponse> response;
};

}  // namespace corvel::sdk
