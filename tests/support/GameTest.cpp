/*
 * Runs the application in the test's process on a temporary data folder, stepping frames until a
 * condition holds. Errors are read from the recorded crash report calls, and any left untaken fail
 * the test.
 */
#include "tests/support/GameTest.h"

#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "game/currency/CurrencyManager.h"
#include "game/profile/Profile.h"
#include "sdk/Calls.h"

namespace corvel {

// `data` is declared before `application`, so the folder exists first and is removed last.
GameTest::GameTest() : application({.data = data.Path(), .seed = 1}) {
    Device::Simulate();
}

GameTest::~GameTest() {
    EXPECT_THAT(TakeReports(), testing::IsEmpty());
}

void GameTest::Launch() {
    Start();
    RunUntil([] { return Scenes::ActiveName() == "Menu"; });
    RunSeconds(2);
    Tap("Start");
    Settle();
}

double GameTest::RunUntil(const std::function<bool()>& condition) {
    const double start = Time::RealNow();
    for (int frame = 0; !condition(); ++frame) {
        // The condition is checked before each frame, so one that holds already costs no time, and
        // the last frame allowed is still followed by a check.
        if (frame == 30 * Time::framesPerSecond) throw std::runtime_error("waited in vain");
        RunFrames();
    }
    return Time::RealNow() - start;
}

Profile& GameTest::Player() {
    return *Profile::instance();
}

int GameTest::Held(const std::string& currency) {
    return CurrencyManager::i()->GetCurrency(currency);
}

std::vector<std::string> GameTest::TakeReports() {
    const std::vector<sdk::Call> calls = sdk::Calls::Of("crash_reports", "non_fatal");
    std::vector<std::string> texts;
    // `reportsTaken` is a place in a record that keeps growing, so each report is handed out once.
    for (; reportsTaken < calls.size(); ++reportsTaken)
        texts.push_back(calls[reportsTaken].arguments["text"].AsString());
    return texts;
}

}  // namespace corvel
