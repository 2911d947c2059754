#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace corvel {

struct HttpResponse {
    /// Why no whole answer came, in which case the status is 0.
    std::string error;
    int status = 0;
    /// By their names in lower case.
    std::map<std::string, std::string, std::less<>> headers;
    std::string body;

    bool Succeeded() const { return status >= 200 && status < 400; }
    /// Empty when absent. The name is in lower case.
    std::string Header(std::string_view name) const;
};

/// Whether the text is an http or https address.
bool IsWebAddress(std::string_view text);

/// One GET request, sent on construction and given up on destruction; poll `IsDone` once a frame. It speaks only http
/// and https, verifies certificates, follows redirects, and always ends, at the latest when its time is up.
class HttpGet {
public:
    explicit HttpGet(std::string address, float timeoutSeconds = 30);

    /// While the clock is virtual this waits for up to a frame's length, or a simulated time-out would always pass
    /// before a real server could answer.
    bool IsDone() const;
    /// To be read once the request is done.
    const HttpResponse& Response() const { return response; }

private:
    HttpResponse response;
    bool done = false;
    mutable std::mutex mutex;
    mutable std::condition_variable ended;
    /// Last, so that it is joined before what it writes to is gone.
    std::jthread worker;
};

}  // namespace corvel
