/*
 * Checks that the record of SDK calls keeps a fixed number of entries, dropping the oldest, and
 * takes in warnings from the log.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "sdk/Calls.h"

namespace corvel::sdk {
namespace {

TEST(Calls, KeepsTheLatestCallsAndTheLogsWarnings) {
    for (std::size_t i = 0; i < Calls::capacity; ++i) Calls::Record("ads", "load", {{"number", i}});
    Calls::RecordLog();
    Log::Debug("chatter");
    Log::Warning("careful");

    const Json::Array calls = Calls::ToJson().AsArray();
    ASSERT_EQ(calls.size(), Calls::capacity);
    // One entry more than fits was recorded, so number 0 is gone. Had the debug line counted too,
    // this would be 2.
    EXPECT_EQ(calls.front().Dump(), R"({"service":"ads","call":"load","number":1})");
    EXPECT_EQ(calls.back().Dump(), R"({"service":"log","call":"warning","text":"careful"})");
}

}  // namespace
}  // namespace corvel::sdk
