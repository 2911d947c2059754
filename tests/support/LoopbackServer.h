#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace corvel {

/// A web server on a free loopback port that gives every request the same answer. Until it is told one, it keeps
/// silent and holds the connections open.
class LoopbackServer {
public:
    /// Over https it shows a certificate for its own address that it has signed itself.
    enum class Scheme { Http, Https };

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    std::string Address() const;
    int RequestCount() const { return requestCount; }

    /// Each of the headers is a line such as "Date: ...".
    void Answer(int status, std::string_view body = {}, const std::vector<std::string>& headers = {});

private:
    void Serve();

    Scheme scheme;
    int listener;
    int port = 0;
    std::atomic<int> requestCount = 0;
    std::mutex mutex;
    std::optional<std::string> answer;
    std::thread thread;
};

}  // namespace corvel
