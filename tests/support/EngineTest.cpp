/*
 * Drives the engine frame by frame and collects the errors it logs through a listener. Whatever
 * `TakeErrors` has not removed by the end fails the test.
 */
#include "tests/support/EngineTest.h"

#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"

namespace corvel {

EngineTest::EngineTest() {
    Log::SetListener([this](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) errors.emplace_back(text);
    });
}

EngineTest::~EngineTest() {
    // The listener stays on during shutdown, so errors logged there count too. It holds `this`, so
    // it has to go before the object does.
    Engine::Shutdown();
    Time::SetScale(1);
    Log::SetListener(nullptr);
    EXPECT_THAT(errors, testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
    constexpr double step = 1.0 / Time::framesPerSecond;
    for (int i = 0; i < count; ++i) {
        // Moves the device's clock by the same step as the frame, so that the two stay together.
        DeviceClock::Advance(TimeSpan::FromSeconds(step));
        Engine::RunFrame(step);
    }
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * Time::framesPerSecond)));
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(errors, {});
}

}  // namespace corvel
