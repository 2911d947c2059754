/*
 * Follows the links of the game by the addresses handed to the system. Some links try an app first
 * and open a web page a little later if the game has not been left in the meantime, so the tests
 * steer pauses and let time pass before comparing.
 */
#include "engine/Engine.h"
#include "sdk/Calls.h"
#include "services/linker/Linker.h"
#include "tests/support/GameTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LinkerTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static std::vector<std::string> Opened() {
        std::vector<std::string> addresses;
        for (const sdk::Call& call : sdk::Calls::Of("links")) addresses.push_back(call.arguments["address"].AsString());
        return addresses;
    }
};

TEST_F(LinkerTest, TheWebStandsInOnlyIfNoAppTookThePlayerAway) {
    Linker::i()->OPEN_SOCIAL_LINK();
    Linker::i()->OPEN_MARKET_LINK();
    // This pause stands for the app having taken the player away, so the social link gets no web
    // address.
    Engine::NotifyPause(true);
    Engine::NotifyPause(false);
    RunSeconds(2);
    Linker::i()->OPEN_MESSAGES_LINK();
    // Without a pause the web address follows the app's.
    RunSeconds(2);
    CookieLink::Current().OPEN_COOKIES_LINK();
    EXPECT_THAT(Opened(), ElementsAre("social://page/100200300", "messages://user?name=corvel",
                                      "https://messages.example.com/corvel", "https://corvel.example.com/terms"));
}

TEST_F(LinkerTest, WithoutSettingsNothingOpens) {
    Linker::i()->Initialize(nullptr);
    Linker::i()->OPEN_MARKET_LINK();
    Linker::i()->OPEN_COOKIES_LINK();
    // Waits so that a late web page would be noticed too.
    RunSeconds(2);
    EXPECT_THAT(Opened(), IsEmpty());
}

}  // namespace
}  // namespace corvel
