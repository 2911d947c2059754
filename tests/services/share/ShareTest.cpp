/*
 * Shares screenshots and text, and inspects the PNG written to the cache folder. Measurements rely
 * on the 540 by 960 screen that the fixture sets before launching.
 */
#include "engine/scene/Scenes.h"
#include "game/game_flow/ports/QuestsPort.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "sdk/Calls.h"
#include "services/share/Share.h"
#include "tests/support/GameTest.h"

namespace corvel {
namespace {

class ShareTest : public GameTest {
protected:
    void SetUp() override {
        Resize(540, 960);
        Launch();
    }

    static std::string SharedPng() { return Files::Read(Folders::Cache() / "share.png"); }
};

TEST_F(ShareTest, AScreenshotIsOfTheWholeScreenAndBothKindsCountForQuests) {
    struct Quests : QuestsPort {
        std::vector<std::string> kinds;
        void ValidateAllConditions(const std::string& type) override { kinds.push_back(type); }
    };
    const Quests& quests = QuestsPort::InstallNew<Quests>();

    Share::DoShareWithSCREENSHOT();
    Settle();
    EXPECT_EQ(Bitmap::Measure(SharedPng()), glm::ivec2(540, 960));
    // In a PNG the signature takes 8 bytes, the chunk header 8, width and height 4 each and the
    // bit depth 1, so the colour type is at 25.
    constexpr size_t colourTypeAt = 25;
    EXPECT_EQ(SharedPng().at(colourTypeAt), 2) << "RGB without alpha";
    EXPECT_THAT(sdk::Calls::Of("share").at(0).arguments["file"].AsString(), testing::EndsWith("share.png"));
    ExpectFitsBothWays("share-screenshot");

    Share::DoShareTEXT();
    EXPECT_THAT(quests.kinds, testing::ElementsAre("SHARE", "SHARE"));
}

TEST_F(ShareTest, ARectangleIsKeptOnTheScreenAndHiddenNodesComeBack) {
    Node& hidden = Root().AddChild("Hidden");
    // From x = 500 a width of 300 would reach 800, but the screen ends at 540, which leaves 40.
    // From -4 a height of 2000 covers all 960.
    Scenes::Find<Share>()->ShareScreenshot({hidden}, {}, "", "", "", 300, 2000, 500, -4);
    EXPECT_FALSE(hidden.IsActive());
    // The nodes stay hidden until the picture is taken, which needs a frame.
    RunFrames();
    EXPECT_TRUE(hidden.IsActive());
    EXPECT_EQ(Bitmap::Measure(SharedPng()), glm::ivec2(40, 960));
}

}  // namespace
}  // namespace corvel
