/*
 * Sends real requests to servers on this machine and checks what the caller gets: the answer, or
 * an error text with an empty body. Requests run in the background and are polled until done.
 */
#include <gmock/gmock.h>

#include "platform/HttpGet.h"
#include "tests/support/LoopbackServer.h"

namespace corvel {
namespace {

// The response is read once the request is done, and returned by value because the request ends
// with this function.
HttpResponse Get(const std::string& address, float timeoutSeconds = 60) {
    const HttpGet request(address, timeoutSeconds);
    while (!request.IsDone()) std::this_thread::yield();
    return request.Response();
}

TEST(HttpGet, FollowsARedirectAndGivesTheLastAnswer) {
    LoopbackServer first;
    LoopbackServer second;
    // "Stale" belongs to the redirect and must not show among the headers of the final answer.
    first.Answer(302, "moved", {"Location: " + second.Address(), "Stale: yes"});
    second.Answer(200, "hello", {"X-Name:  value "});
    const HttpResponse response = Get(first.Address());
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.body, "hello");
    EXPECT_EQ(response.Header("x-name"), "value");
    EXPECT_EQ(response.Header("stale"), "");

    second.Answer(404);
    EXPECT_FALSE(Get(second.Address()).Succeeded());
}

TEST(HttpGet, SpeaksNothingButHttp) {
    LoopbackServer server;
    server.Answer(302, "", {"Location: file:///etc/passwd"});
    // The forbidden address is tried directly and as the target of a redirect from an allowed one.
    for (const std::string& address : {std::string("file:///etc/passwd"), server.Address()}) {
        const HttpResponse response = Get(address);
        EXPECT_NE(response.error, "") << address;
        EXPECT_EQ(response.body, "");
    }
}

TEST(HttpGet, RefusesAServerThatNobodyVouchesFor) {
    LoopbackServer server(LoopbackServer::Scheme::Https);
    server.Answer(200, "forged");
    const HttpResponse response = Get(server.Address());
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
    EXPECT_EQ(response.body, "");
    // The certificate is refused during the handshake, before any request is sent.
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST(HttpGet, ASilentServerEndsInATimeOutOrIsGivenUp) {
    LoopbackServer server;
    {
        // Were giving up to wait for the answer, this block would never end.
        const HttpGet abandoned(server.Address(), 1e6);
        while (server.RequestCount() == 0) std::this_thread::yield();
    }
    // The server was given no answer to send, so the time limit has to end this request.
    EXPECT_NE(Get(server.Address(), 0.01F).error, "");
}

}  // namespace
}  // namespace corvel
