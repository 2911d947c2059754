#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace corvel {

/// For tests on a tiny tree: runs frames by hand, and fails on an error in the engine's log that the test did not take.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1);
    static void RunSeconds(double seconds);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

private:
    std::vector<std::string> errors;
};

}  // namespace corvel
