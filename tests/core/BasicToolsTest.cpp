/*
 * Tests the cookie banner and the version label on nodes in running scenes. The banner depends on
 * the region setting, on a game flow being present and on whether it was dismissed before, so the
 * steps of its test build on one another. The label's test covers the time before and after the
 * initialization module has run.
 */
#include "core/basic_tools/BasicToolsInitializer.h"
#include "core/basic_tools/CookieLink.h"
#include "core/basic_tools/Cookies.h"
#include "core/bootstrap/VortanController.h"
#include "engine/device/Settings.h"
#include "engine/text/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeGameFlow.h"

namespace corvel {
namespace {

class BasicToolsTest : public EngineTest {
protected:
    /// Enters a new menu and answers whether its banner shows.
    static bool OpenMenu(bool inEu) {
        // Has to be set before the scene is loaded, because the new menu decides about its banner
        // from it.
        Settings::Set("device.eu", inEu);
        Scenes::Register("Menu", [](Node& scene) {
            Node& holder = scene.AddChild("Cookies");
            holder.Add<Cookies>().CookiesGO = holder.AddChild("Banner");
        });
        Scenes::Load("Menu");
        RunFrames();
        return Cookies::i()->CookiesGO->IsActive();
    }
};

TEST_F(BasicToolsTest, TheBannerShowsInTheEuUntilItIsDismissed) {
    struct Link : CookieLink {
        int opened = 0;
        void OPEN_COOKIES_LINK() override { ++opened; }
    };
    const Link& link = CookieLink::InstallNew<Link>();
    EXPECT_FALSE(OpenMenu(true)) << "there is no game flow";

    FakeGameFlow flow;
    EXPECT_FALSE(OpenMenu(false));
    Cookies::i()->CloseCookies();
    // Closing outside the EU does not count as having seen the banner, which is why the next menu
    // inside the EU still shows it.
    EXPECT_FALSE(flow.cookiesSeen);

    EXPECT_TRUE(OpenMenu(true));
    // Following the link dismisses the banner as well: it hides at once, and the next menu does
    // not bring it back.
    Cookies::i()->OpenCookiesURL();
    EXPECT_EQ(link.opened, 1);
    EXPECT_FALSE(Cookies::i()->CookiesGO->IsActive());
    EXPECT_FALSE(OpenMenu(true));
}

TEST_F(BasicToolsTest, TheLabelShowsTheVersionOnceTheModuleHasLoadedIt) {
    Resources::Provide("VersionCode", std::make_shared<VersionCodeSettings>("2.5"));
    Node& node = Scenes::AddNode("Version");
    const Text& label = node.Add<Text>("unknown");
    node.Add<VersionCode>();
    EXPECT_EQ(label.GetText(), "unknown");

    AttachToInitialization<BasicToolsInitializer>();
    Scenes::AddNode("Loader").Add<VortanController>();
    RunFrames(3);
    EXPECT_TRUE(VortanController::IsFinished());
    // Switching the node off and on gives the label a fresh chance to take up the version that has
    // been loaded since.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(label.GetText(), "v 2.5");
}

}  // namespace
}  // namespace corvel
