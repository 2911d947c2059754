/*
 * Checks what the game takes from outside: remote values, the time and the time server. The daily
 * gift serves as the gauge, since its popup shows both which amounts are in force and whether a
 * day has passed. Each test changes the outside world between runs and then looks again.
 * LookAtGifts closes the popup without collecting, so looking does not alter the result.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/Journey.h"

namespace corvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Framework : public Journey {
protected:
    // The values are read at a launch, so call this before it.
    void SetGifts(const char* amounts) {
        SetRemote("DAILYGIFT_DATA", Json::Object{{"dailyGifts", amounts}, {"startReclaimable", 1}});
    }

    /// What the daily gift's popup offers, from the smallest up, and whether one can be collected now.
    std::vector<std::string> LookAtGifts(bool* collectable = nullptr) {
        Tap("Gift");
        Wait(1);
        const Json screen = Ask("look");
        std::vector<std::string> amounts;
        for (const Json& text : screen["texts"].AsArray()) {
            if (text["name"].AsString().find("Pill/Label") != std::string::npos)
                amounts.push_back(text["text"].AsString());
        }
        // Sorts as text, which is the order of size only while the amounts have equally many
        // digits: "100" would come before "20".
        std::ranges::sort(amounts);
        if (collectable) *collectable = CanTap("Collect");
        Tap("Close");
        WaitForPopupToClose();
        return amounts;
    }

    std::vector<std::string> Warnings() {
        std::vector<std::string> texts;
        for (const Json& call : Calls("log", "warning")) texts.push_back(call["text"].AsString());
        return texts;
    }
};

TEST_F(Framework, ARemoteValueComesWithTheNextFetchAndOutlastsTheFetchesThatFail) {
    SetGifts("11,22,33");
    LaunchToMenu();
    EXPECT_THAT(LookAtGifts(), ElementsAre("11", "22", "33"));
    Quit();

    SetGifts("44,55,66");
    // The new amounts are on offer, but the fetch fails, so the saved ones must stay in force.
    Set("remote.outcome", "fail");
    LaunchToMenu();
    EXPECT_THAT(LookAtGifts(), ElementsAre("11", "22", "33"));
    Quit();

    // Values meant for a later version of the game are fetched, but not used.
    Set("remote.outcome", "ok");
    SetRemote("LAST_APP_VERSION", 999);
    LaunchToMenu();
    EXPECT_THAT(LookAtGifts(), ElementsAre("11", "22", "33"));
    EXPECT_THAT(Warnings(), Contains(HasSubstr("NOT UPDATING!")));
    Quit();

    // The amounts 44, 55 and 66 have been on offer since the second run. Lowering the version is
    // all that lets them in.
    SetRemote("LAST_APP_VERSION", 1);
    LaunchToMenu();
    EXPECT_THAT(LookAtGifts(), ElementsAre("44", "55", "66"));
}

TEST_F(Framework, AClockSetADayAheadBringsNoGiftButARealDayDoes) {
    SetGifts("10,20,30");
    LaunchToMenu();
    bool collectable = false;
    LookAtGifts(&collectable);
    EXPECT_TRUE(collectable);
    Tap("Gift");
    Wait(1);
    Tap("Collect");
    WaitForPopupToClose();
    Quit();

    // Puts the device 86400 s ahead while the real time stands still. The gift must follow the
    // real time.
    Set("device.clock", 24 * 3600);
    LaunchToMenu();
    LookAtGifts(&collectable);
    EXPECT_FALSE(collectable);
    Quit();

    // Moves the real time as well, with the device's clock still wrong.
    StayAway(TimeSpan::FromDays(1));
    LaunchToMenu();
    LookAtGifts(&collectable);
    EXPECT_TRUE(collectable);
}

TEST_F(Framework, ASilentTimeServerCostsTheStartOnlyItsTimeOut) {
    Set("time.outcome", "silent");
    Launch();
    WaitForScene("Menu");
    const std::string arrival = Ask("look")["time"].AsString();
    // Times written from the year down to the second sort as text in the order of time, so
    // comparing strings is enough. The menu has to come between 5 and 7 s past noon.
    EXPECT_GE(arrival, "2025-03-10T12:00:05Z");
    EXPECT_LE(arrival, "2025-03-10T12:00:07Z");
    EXPECT_THAT(Warnings(), Contains(HasSubstr("ERROR => timeout")));
}

}  // namespace
}  // namespace corvel
