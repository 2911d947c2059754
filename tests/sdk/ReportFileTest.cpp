/*
 * Checks the files that the analytics and crash report services write: one JSON object a line, a
 * bounded size that favours the latest entries, and no trouble for the caller when writing fails.
 */
#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Strings.h"
#include "sdk/Calls.h"
#include "sdk/ReportFile.h"
#include "sdk/analytics/AnalyticsService.h"
#include "sdk/crash_reports/CrashReports.h"
#include "tests/support/FailingFiles.h"
#include "tests/support/TempFolder.h"

namespace corvel::sdk {
namespace {

class ReportFileTest : public testing::Test {
protected:
    // Gives the test a data folder of its own, so that the files hold nothing but what it wrote.
    ReportFileTest() { Folders::SetData(data.Path()); }

    TempFolder data;
};

TEST_F(ReportFileTest, HoldsOneObjectALine) {
    // The number does not fit in 32 bits, and the line break has to be escaped or the object would
    // spread over two lines.
    AnalyticsService::LogEvent("paid", {{"micros", 5'000'000'000}, {"note", "two\nlines"}});
    AnalyticsService::LogScreenView("Menu", "GameFlow");

    const auto lines = Split(Trim(Files::Read(data / "analytics.jsonl")), '\n');
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(Json::Parse(lines[0])["parameters"].Dump(), R"({"micros":5000000000,"note":"two\nlines"})");
    EXPECT_EQ(Json::Parse(lines[1])["parameters"]["screen_name"], "Menu");
}

TEST_F(ReportFileTest, StaysWithinItsSizeAndKeepsTheLatest) {
    // Thirty pieces of an eighth come to 3.75 times maxBytes, more than the current and the old
    // file may hold together, so the oldest text has to go.
    for (int i = 0; i < 30; ++i) CrashReports::Log(std::string(ReportFile::maxBytes / 8, 'x'));
    CrashReports::Log("latest");

    EXPECT_LE(Files::Size(data / "crash_reports.jsonl"), ReportFile::maxBytes);
    EXPECT_LE(Files::Size(data / "crash_reports.old.jsonl"), ReportFile::maxBytes);
    EXPECT_TRUE(Contains(Files::Read(data / "crash_reports.jsonl"), "latest"));
}

TEST_F(ReportFileTest, AFullDiskDoesNotReachTheCaller) {
    const FailingFiles fullDisk(0, FailingFiles::Mode::CutOff);
    CrashReports::RecordNonFatal("oops", "stack");
    EXPECT_EQ(Calls::Of("crash_reports", "non_fatal").size(), 1U);
}

}  // namespace
}  // namespace corvel::sdk
