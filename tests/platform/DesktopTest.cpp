#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <search.h>
#include <sys/stat.h>

#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/StackTrace.h"
#include "platform/Strings.h"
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

// Inlined even without optimisation, so that their calls exist only in the debugging information.
int innerLine = 0;
int outerLine = 0;

[[gnu::always_inline]] inline std::string InlinedInner() {
    innerLine = __LINE__ + 1;
    return StackTraceText();
}

[[gnu::always_inline]] inline std::string InlinedOuter() {
    outerLine = __LINE__ + 1;
    return InlinedInner();
}

TEST(StackTrace, ShowsEachInlinedCallAsAFrameWithItsOwnLine) {
    const int line = __LINE__ + 1;
    const std::string trace = InlinedOuter();
    const std::vector<std::string> frames = Split(trace, '\n');
    ASSERT_GE(frames.size(), 3U) << trace;
    EXPECT_EQ(frames[0],
              fmt::format("corvel::(anonymous namespace)::InlinedInner[abi:cxx11]() (DesktopTest.cpp:{})", innerLine));
    EXPECT_EQ(frames[1],
              fmt::format("corvel::(anonymous namespace)::InlinedOuter[abi:cxx11]() (DesktopTest.cpp:{})", outerLine));
    EXPECT_EQ(frames[2],
              fmt::format("corvel::(anonymous namespace)::StackTrace_ShowsEachInlinedCallAsAFrameWithItsOwnLine_"
                          "Test::TestBody() (DesktopTest.cpp:{})",
                          line));
}

TEST(StackTrace, GivesAFrameThatNoSymbolNamesAsItsFileAndOffset) {
    // The library walks a tree through a function of its own, which it does not export.
    static std::string trace;
    void* tree = nullptr;
    // With more than one node, it visits the root before going on to the others, so the visit is no tail call.
    std::vector<int> nodes{1, 2, 3};
    const auto compare = [](const void* left, const void* right) {
        return *static_cast<const int*>(left) - *static_cast<const int*>(right);
    };
    for (int& node : nodes) ASSERT_TRUE(::tsearch(&node, &tree, compare));
    ::twalk(tree, [](const void*, VISIT, int) {
        if (trace.empty()) trace = StackTraceText();
    });
    ::tdestroy(tree, [](void*) {});
    const std::string module = "\nlibc.so.6+0x";
    const std::size_t at = trace.find(module);
    ASSERT_NE(at, std::string::npos) << trace;
    EXPECT_THAT(trace, testing::Not(testing::ContainsRegex("\n0x[0-9a-f]+\n")));

    // The offset is counted from where the library was loaded, and lies in its code for walking trees.
    Dl_info walk{};
    ASSERT_TRUE(::dladdr(reinterpret_cast<const void*>(&::twalk), &walk));
    const std::uintptr_t offset = std::stoull(trace.substr(at + module.size()), nullptr, 16);
    const auto walkOffset =
        reinterpret_cast<std::uintptr_t>(walk.dli_saddr) - reinterpret_cast<std::uintptr_t>(walk.dli_fbase);
    EXPECT_LT(offset > walkOffset ? offset - walkOffset : walkOffset - offset, 4096U) << trace;
    // Once, for the whole report.
    EXPECT_THAT(trace, testing::ContainsRegex("\nbuild-id [0-9a-f]{40}\n$"));
}

}  // namespace
}  // namespace corvel
