#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/StackTrace.h"
#include "tests/support/TempFolder.h"

namespace corvel {
namespace {

TEST(Desktop, HandsTheBrowserAWebAddressAsOneArgument) {
    const TempFolder folder;
    ::setenv("PATH", folder.Path().c_str(), 1);
    const std::string address = "https://example.org/?a=1&b=$(x); y";
    EXPECT_FALSE(Desktop::OpenInBrowser(address)) << "there is no opener";

    // Reading the pipe waits for the opener to have run.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    Files::Write(folder / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$PATH/pipe\"\n");
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    EXPECT_FALSE(Desktop::OpenInBrowser("/etc/passwd"));
    ASSERT_TRUE(Desktop::OpenInBrowser(address));
    EXPECT_EQ(Files::Read(folder / "pipe"), address + "|");
}

TEST(StackTrace, StartsAtTheCaller) {
    const std::string trace = StackTraceText();
    EXPECT_THAT(trace.substr(0, trace.find('\n')), testing::HasSubstr("DesktopTest.cpp"));
}

TEST(StackTrace, NamesTheFunctionAndLineOfEachCallUpToMain) {
    const int line = __LINE__ + 1;
    const std::string trace = StackTraceText();
    EXPECT_EQ(trace.substr(0, trace.find('\n')),
              fmt::format("corvel::(anonymous namespace)::StackTrace_NamesTheFunctionAndLineOfEachCallUpToMain_Test::"
                          "TestBody() (DesktopTest.cpp:{})",
                          line));
    EXPECT_THAT(trace, testing::ContainsRegex("\nmain( [^\n]*)?\n$"));
}

}  // namespace
}  // namespace corvel
