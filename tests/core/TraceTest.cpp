/*
 * Checks what Trace hands to the crash reports and when. Text and stack are compared in the
 * recorded calls, and the other tests run the dependency check of ServiceCore_Template, which
 * decides whether reports are sent at all. StartCheck begins that check, and its callback sets
 * checkEnded for the tests to wait on.
 */
#include "core/service_core/ServiceCore_Template.h"
#include "core/util/Trace.h"
#include "engine/base/MainThread.h"
#include "engine/device/Settings.h"
#include "platform/Strings.h"
#include "sdk/Calls.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/EngineTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TraceTest : public EngineTest {
protected:
    void StartCheck() {
        Scenes::AddNode("Loader").Add<ServiceCore_Template>().Initialize([this] {
            checkEnded = true;
            EXPECT_FALSE(MainThread::IsCurrent());
        });
    }

    CapturedReports reports;
    bool checkEnded = false;
};

TEST_F(TraceTest, AReportStartsItsStackAtTheCaller) {
    Trace::LogWarning("low");
    Trace::LogErrorFormat("{1} of {0}", 5, "three");
    Trace::Log("silent");
    Trace::LogError_NoReport("silent");

    // Four messages make two reports, since Log and LogError_NoReport send nothing. A warning
    // carries its stack inside the text, below the first line, while an error has it in an
    // argument of its own.
    const auto calls = sdk::Calls::Of("crash_reports");
    ASSERT_EQ(calls.size(), 2U);
    const auto warning = Split(calls[0].arguments["text"].AsString(), '\n');
    EXPECT_EQ(warning.at(0), "Warning: low");
    EXPECT_THAT(warning.at(1), HasSubstr("AReportStartsItsStackAtTheCaller"));
    EXPECT_EQ(calls[1].arguments["text"], "three of 5");
    EXPECT_THAT(Split(calls[1].arguments["stack"].AsString(), '\n').at(0),
                HasSubstr("AReportStartsItsStackAtTheCaller"));
}

TEST_F(TraceTest, AFormatThatDoesNotFitIsReportedAsItStands) {
    // Two places but one value: the pattern itself is reported, and the caller sees no exception.
    Trace::LogWarningFormat("{0} and {1}", 1);
    EXPECT_THAT(reports.Warnings(), ElementsAre("{0} and {1}"));
}

TEST_F(TraceTest, ReportsWaitUntilOneFrameAfterTheCheckSucceeds) {
    // Cleared by hand so that reporting starts out blocked. The first error comes before the
    // module exists and is dropped, while the one logged during the check is kept for later.
    ServiceCore_Template::DependenciesValid = false;
    Trace::LogError("before the module");
    Settings::Set("dependencies.seconds", 1);
    StartCheck();
    Trace::LogError("during the check");

    // Just short of the one second that the check is set to take.
    RunSeconds(0.9);
    EXPECT_FALSE(checkEnded);
    while (!checkEnded) RunFrames();
    // The check has ended, but its held report goes out only with the next frame.
    EXPECT_THAT(reports.Errors(), ElementsAre());
    RunFrames();
    EXPECT_THAT(reports.Errors(), ElementsAre("during the check"));
}

TEST_F(TraceTest, NothingIsSentAfterAFailedCheck) {
    Settings::Set("dependencies.available", false);
    // Fails the test if success is ever announced.
    ServiceCore_Template::OnDependenciesValid.Add([] { ADD_FAILURE(); });
    StartCheck();
    Trace::LogWarning("lost");
    RunFrames(5);

    EXPECT_TRUE(checkEnded);
    EXPECT_THAT(reports.Warnings(), ElementsAre());
    // The failure is logged as an error on the device, while the held warning is never sent.
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not resolve all ServiceCore dependencies: Unavailable"));
}

}  // namespace
}  // namespace corvel
