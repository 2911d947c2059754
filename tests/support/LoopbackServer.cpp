/*
 * Runs a small HTTP or HTTPS server on a thread of its own, so that a test can talk to it over a
 * real socket. The constructor binds and listens before it starts the thread, so a client can
 * connect as soon as the object exists. Serve takes connections one after another, reads each
 * request up to its blank line and sends the text that Answer has stored. One mutex guards that
 * text on both sides, and the destructor ends the thread by shutting the listener down.
 */
#include "tests/support/LoopbackServer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvel {
namespace {

constexpr const char* host = "127.0.0.1";

// The constant converts to the function it holds, which lets it serve as a deleter without any
// state.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;
using Stream = Owned<BIO, BIO_free_all>;

Owned<SSL_CTX, SSL_CTX_free> SelfSignedContext() {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    // The context takes its own references to the certificate and the key, so both locals may be
    // released on return.
    Owned<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_server_method()));
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    return context;
}

/// Takes the connection over.
Stream OpenStream(int connection, LoopbackServer::Scheme scheme) {
    BIO* const plain = BIO_new_socket(connection, BIO_CLOSE);
    if (scheme == LoopbackServer::Scheme::Http) return Stream(plain);
    // The SSL object keeps a reference to the context, so the temporary may go at the end of this
    // line. BIO_push returns the head of the chain, and freeing that closes the socket too.
    return Stream(BIO_push(BIO_new_ssl(SelfSignedContext().get(), /*client=*/0), plain));
}

/// False when the client leaves before its request is whole.
bool SkipRequest(BIO* stream) {
    std::string request;
    // Byte by byte, so that nothing after the blank line is asked for. Over https the first read
    // also does the handshake.
    for (char byte = 0; !request.ends_with("\r\n\r\n"); request += byte) {
        if (BIO_read(stream, &byte, 1) != 1) return false;
    }
    return true;
}

}  // namespace

LoopbackServer::LoopbackServer(Scheme scheme)
    : scheme(scheme), listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy named by the machine's environment must not get these requests.
    ::setenv("no_proxy", host, 1);
    // A client may leave before it is answered.
    std::signal(SIGPIPE, SIG_IGN);

    // The port stays 0, so the system picks a free one, which getsockname then writes back into
    // this structure.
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
    // The shutdown makes a waiting accept fail, which ends Serve. The descriptor is closed only
    // after the join, while no thread can still use it.
    thread.join();
    ::close(listener);
}

std::string LoopbackServer::Address() const {
    return fmt::format("{}://{}:{}/", scheme == Scheme::Https ? "https" : "http", host, port);
}

void LoopbackServer::Answer(int status, std::string_view body, const std::vector<std::string>& headers) {
    std::string text =
        fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n", status, body.size());
    for (const std::string& header : headers) text += header + "\r\n";
    const std::scoped_lock lock(mutex);
    // Only requests counted after this get the text. Those that came earlier stay unanswered.
    answer = fmt::format("{}\r\n{}", text, body);
}

void LoopbackServer::Serve() {
    // Holds every connection open until Serve returns, answered or not. A client finds the end of
    // the body by Content-Length.
    std::vector<Stream> streams;
    for (int connection = 0; (connection = ::accept(listener, nullptr, nullptr)) >= 0;) {
        BIO* const stream = streams.emplace_back(OpenStream(connection, scheme)).get();
        if (!SkipRequest(stream)) continue;
        const std::scoped_lock lock(mutex);
        // Counted before the write, so a client that has its answer is already in RequestCount.
        ++requestCount;
        if (answer) BIO_write(stream, answer->data(), static_cast<int>(answer->size()));
    }
}

}  // namespace corvel
