/*
 * Checks loading by name against a temporary folder that the fixture fills with one settings file
 * and one text. The tests load these, add a broken file, or provide an object in place of a file.
 * Names leave out the top folder and the extension, since both follow from the type asked for.
 */
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextFile.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace corvel {
namespace {

struct Tunables {
    int speed = 1;
    Asset<TextFile> notes;

    void Describe(Members& m) {
        m("speed", speed);
        m("notes", notes);
    }
};

class ResourcesTest : public EngineTest {
protected:
    ResourcesTest() {
        Folders::SetAssets(assets.Path());
        Put("settings/Toast/Fast.json", R"({"speed": 9, "notes": "Notes"})");
        Put("texts/Notes.txt", "hello");
    }

    void Put(const char* path, const char* text) {
        Files::MakeFolder((assets / path).parent_path());
        Files::Write(assets / path, text);
    }

    TempFolder assets;
};

TEST_F(ResourcesTest, OneNameGivesOneObject) {
    const auto fast = Resources::Load<Tunables>("Toast/Fast");
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->speed, 9);
    EXPECT_EQ(fast->notes.Get()->text, "hello");
    // Compares pointers, not contents: both spellings of the slash must lead to one shared object.
    EXPECT_EQ(Resources::Load<Tunables>("Toast\\Fast"), fast);
}

TEST_F(ResourcesTest, GivesNoneForWhatIsMissingOfAnotherTypeOrOutsideTheFolder) {
    EXPECT_FALSE(Resources::Load<Tunables>("Slow"));
    EXPECT_FALSE(Resources::Load<Tunables>("Notes"));
    EXPECT_FALSE(Resources::Load<TextFile>("Toast/Fast"));
    EXPECT_FALSE(Resources::ReadFile((assets / "texts/Notes.txt").string()));
    // This path climbs out and comes back to a file that exists, so it must be refused for its
    // form, not for a missing file.
    EXPECT_FALSE(Resources::ReadFile("../" + assets.Path().filename().string() + "/texts/Notes.txt"));
}

TEST_F(ResourcesTest, LogsABrokenAssetByName) {
    Put("settings/Odd.json", R"({"speed": "high"})");
    EXPECT_FALSE(Resources::Load<Tunables>("Odd"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::ContainsRegex("Odd.*speed")));
}

TEST_F(ResourcesTest, WhatIsProvidedComesBeforeTheFile) {
    Resources::Provide("Toast/Fast", std::make_shared<Tunables>(3));
    int speed = 0;
    Resources::LoadAsync<Tunables>("Toast/Fast", [&](auto loaded) { speed = loaded->speed; });
    // Even a provided object is handed over in a later frame, not inside LoadAsync.
    EXPECT_EQ(speed, 0);
    RunFrames();
    EXPECT_EQ(speed, 3);

    // A provided null hides the file too: the JSON with speed 9 is still on disk, yet the load
    // gives nothing.
    Resources::Provide<Tunables>("Toast/Fast", nullptr);
    EXPECT_FALSE(Resources::Load<Tunables>("Toast/Fast"));
}

}  // namespace
}  // namespace corvel
