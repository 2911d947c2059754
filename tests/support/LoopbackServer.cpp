#include "tests/support/LoopbackServer.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvel {
namespace {

void SkipRequest(int connection) {
    std::string request;
    for (char byte = 0; !request.ends_with("\r\n\r\n") && ::read(connection, &byte, 1) == 1;) request += byte;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy named by the machine's environment must not get these requests.
    ::setenv("no_proxy", "127.0.0.1", 1);

    sockaddr_in endpoint{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const address = reinterpret_cast<sockaddr*>(&endpoint);
    socklen_t size = sizeof endpoint;
    if (::bind(listener, address, size) != 0 || ::listen(listener, SOMAXCONN) != 0 ||
        ::getsockname(listener, address, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "loopback server");
    }
    port = ntohs(endpoint.sin_port);
    thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(listener, SHUT_RDWR);
    thread.join();
    ::close(listener);
}

std::string LoopbackServer::Address() const {
    return fmt::format("http://127.0.0.1:{}/", port);
}

void LoopbackServer::Answer(int status, std::string_view body, const std::vector<std::string>& headers) {
    std::string text =
        fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n", status, body.size());
    for (const std::string& header : headers) text += header + "\r\n";
    const std::scoped_lock lock(mutex);
    answer = fmt::format("{}\r\n{}", text, body);
}

void LoopbackServer::Serve() {
    std::vector<int> connections;
    for (int connection = 0; (connection = ::accept(listener, nullptr, nullptr)) >= 0;) {
        connections.push_back(connection);
        SkipRequest(connection);
        const std::scoped_lock lock(mutex);
        ++requestCount;
        if (answer) ::send(connection, answer->data(), answer->size(), MSG_NOSIGNAL);
    }
    for (const int connection : connections) ::close(connection);
}

}  // namespace corvel
