/*
 * Tries file and folder operations in temporary folders, with FailingFiles making a chosen
 * operation fail. Its effect is tied to its scope, so where it is created and destroyed decides
 * which calls can fail.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/Folders.h"
#include "tests/support/FailingFiles.h"
#include "tests/support/TempFolder.h"

namespace corvel {
namespace {

TEST(Files, ReplaceLeavesTheOldBytesOrTheNewWhereverItIsCutOff) {
    const TempFolder folder;
    std::vector<std::string> outcomes;
    // Each round lets one more operation through before the cut, until Replace completes.
    for (bool failed = true; failed;) {
        Files::Write(folder / "file", "old");
        {
            // Created after the old bytes are written and gone before the outcome is read, so
            // neither of those can fail.
            const FailingFiles failure(static_cast<int>(outcomes.size()), FailingFiles::Mode::CutOff);
            try {
                Files::Replace(folder / "file", "new");
                failed = false;
            } catch (const FileError&) {
            }
            EXPECT_EQ(failed, failure.HasFailed());
        }
        outcomes.push_back(Files::Read(folder / "file"));
    }
    // The fifth round fails with the new bytes already in place; the sixth is the one that
    // completes.
    EXPECT_THAT(outcomes, testing::ElementsAre("old", "old", "old", "old", "new", "new"));
}

TEST(Files, AFailedWriteIsCutShortAndErrorsNameTheFile) {
    const TempFolder folder;
    const FailingFiles failure(1);
    EXPECT_THROW(Files::Write(folder / "file", "abcd"), FileError);
    // Half of "abcd" was written. This append succeeds with `failure` still alive, and its
    // explicit length keeps the zero byte.
    Files::Append(folder / "file", std::string_view("\0z", 2));
    EXPECT_EQ(Files::Read(folder / "file"), std::string_view("ab\0z", 4));

    EXPECT_FALSE(Files::TryRead(folder.Path()));
    EXPECT_THAT([&] { Files::Read(folder / "absent"); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("absent")));
}

TEST(Folders, FollowTheXdgConventionUnlessChosen) {
    ::setenv("HOME", "/users/ada", 1);
    ::setenv("XDG_DATA_HOME", "/data", 1);
    ::setenv("XDG_CACHE_HOME", "relative", 1);
    EXPECT_EQ(Folders::Data(), "/data/corvel");
    // The XDG convention has relative paths ignored, so the cache falls back to the home folder.
    EXPECT_EQ(Folders::Cache(), "/users/ada/.cache/corvel");

    const TempFolder folder;
    Folders::SetData(folder / "new/data");
    Folders::Prepare();
    EXPECT_TRUE(Files::Exists(folder / "new/data/cache"));

    Files::Write(folder / "file", "");
    Folders::SetData(folder / "file");
    EXPECT_THROW(Folders::Prepare(), FileError);
}

}  // namespace
}  // namespace corvel
