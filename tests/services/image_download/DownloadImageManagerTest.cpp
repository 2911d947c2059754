/*
 * Downloads small pictures from a loopback server and checks what ends up in the atlas, in the
 * cache folder and in the signals. The fixture adds a manager of its own and records its two
 * signals, and Await runs the game until a real download has shown its effect. The refusals are
 * checked with pictures that would load if they were accepted.
 */
#include <thread>

#include "core/image_dictionary/ImageDictionary.h"
#include "platform/Files.h"
#include "services/image_download/DownloadImageManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoopbackServer.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DownloadImageManagerTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        manager = Root().AddChild("Downloads").Add<DownloadImageManager>();
        DownloadImageManager::OnImageLoaded.Add(&listener, [this](const std::string& id) { loaded.push_back(id); });
        DownloadImageManager::OnAtlasUpdated.Add(&listener, [this] { ++packings; });
    }

    /// A download takes real time, which the game's clock says nothing of.
    static void Await(const std::function<bool()>& condition) {
        while (!condition()) {
            // Frames let the manager take up what has arrived, and the yield gives other threads a
            // chance to run in between.
            RunFrames();
            std::this_thread::yield();
        }
    }

    // Joins the id without checking it, so "../secret" gives a path outside the folder, which one
    // test relies on.
    static std::filesystem::path CacheFile(const std::string& id) { return DownloadImageManager::GetPathImages() / id; }

    // 12 by 8 is the size by which the tests recognise this picture.
    const std::string picture = Bitmap({12, 8}, Pixel::White()).EncodePng();
    LoopbackServer server;
    Ref<DownloadImageManager> manager;
    Object listener;
    std::vector<std::string> loaded;
    int packings = 0;
};

TEST_F(DownloadImageManagerTest, APictureIsFetchedOnceAndThenComesFromTheCache) {
    server.Answer(200, picture);
    manager->GetImageAsync("ann", server.Address());
    Await([this] { return !loaded.empty(); });
    EXPECT_EQ(manager->GetImage("ann")->Size(), Vec2(12, 8));
    EXPECT_EQ(Files::Read(CacheFile("ann")), picture);

    // An empty packer forgets the loaded picture, so the second request has to be met from the
    // file. It reports without a frame in between, and the server still counts one request.
    manager->texturePacker = TexturePacker(64, 64);
    manager->GetImageAsync("ann", server.Address());
    EXPECT_THAT(loaded, ElementsAre("ann", "ann"));
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(DownloadImageManagerTest, TheAtlasIsPackedOnceAllHaveEndedAndOnlyPicturesAreKept) {
    LoopbackServer garbled;
    LoopbackServer failing;
    server.Answer(200, picture);
    garbled.Answer(200, "<html>");
    // The body is a valid picture, so only the status can be the reason to reject it.
    failing.Answer(404, picture);
    const SpritePtr anonymous = ImageDictionary::GetImage("anonimo64");
    // The caller gets the placeholder at once, while the download is only beginning.
    EXPECT_EQ(manager->GetAtlasImageAsync("ann", server.Address()), anonymous);
    manager->GetAtlasImageAsync("bob", garbled.Address());
    manager->GetAtlasImageAsync("eve", failing.Address());
    // Called after all three requests, so that a single packing covers them, including the two
    // that fail.
    manager->LoadAtlasImages();
    Await([this] { return packings > 0; });

    EXPECT_EQ(manager->GetImage("ann")->Size(), Vec2(12, 8));
    for (const char* id : {"bob", "eve"}) {
        EXPECT_EQ(manager->GetImage(id), anonymous);
        EXPECT_FALSE(Files::Exists(CacheFile(id)));
    }
    // A few more frames give a second packing the chance to show itself.
    RunFrames(5);
    EXPECT_EQ(packings, 1);
}

TEST_F(DownloadImageManagerTest, AnIdCannotLeadOutOfTheCache) {
    // Pictures lie exactly where two of the ids below lead, so an empty list means that the ids
    // were refused, not that nothing was found.
    DownloadImageManager::SaveImage(CacheFile("ann"), picture);
    DownloadImageManager::SaveImage(CacheFile("../secret"), picture);
    for (const std::string& id : std::vector<std::string>{"", ".", "..", "../secret", CacheFile("ann").string()}) {
        manager->GetImageAsync(id, server.Address());
        manager->GetAtlasImageAsync(id, server.Address());
    }
    RunFrames(5);
    EXPECT_THAT(loaded, IsEmpty());
    EXPECT_EQ(packings, 0);
}

TEST_F(DownloadImageManagerTest, APlainDownloadKeepsNothing) {
    std::vector<SpritePtr> answers;
    server.Answer(200, picture);
    const auto take = [&](SpritePtr sprite) { answers.push_back(std::move(sprite)); };
    manager->GetImageWithoutSave("", take);
    // An empty address is answered with null within the call, before any frame.
    EXPECT_THAT(answers, ElementsAre(nullptr));
    manager->GetImageWithoutSave(server.Address(), take);
    Await([&] { return answers.size() == 2; });
    EXPECT_EQ(answers[1]->Size(), Vec2(12, 8));
    // Not even the folder for the cache has been made.
    EXPECT_FALSE(Files::Exists(DownloadImageManager::GetPathImages()));
}

}  // namespace
}  // namespace corvel
