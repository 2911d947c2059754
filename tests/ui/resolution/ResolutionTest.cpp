/*
 * Resizes a simulated screen and checks two things: which events the resolution checker sends and
 * in what order, and how the safe area helper fits a panel between the margins of the device. The
 * first fixture logs the events as words and leaves starting the module to the test, so that
 * screen size and settings can be put in place before it. The second sets margins and compares
 * anchors, scale and position. In both, a change shows once frames have run.
 */
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/layout/Layout.h"
#include "tests/support/EngineTest.h"
#include "ui/FlowPort.h"
#include "ui/resolution/ResolutionChecker.h"
#include "ui/resolution/ResolutionCheckerInitializer.h"
#include "ui/resolution/ResolutionEvents.h"
#include "ui/resolution/SafeAreaHelper.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Resolution : public EngineTest {
protected:
    struct Flow : FlowPort {
        Orientation preferred = Orientation::Portrait;
        Orientation DefaultOrientation() const override { return preferred; }
    };

    Resolution() {
        // The listeners are added here, before the module starts, so that the announcement made at
        // the start is heard too.
        FlowPort::Install(flow);
        ResolutionChecker::OnScreenResolutionChanged.Add(&loader, [this] { heard.emplace_back("resolution"); });
        ResolutionChecker::OnOrientationChanged.Add(&loader, [this](Orientation now) {
            heard.emplace_back(NameOf(now));
            // Queued from inside the orientation event. The word lands before "after" only if the
            // checker lets the layout settle before it sends the later event.
            Layout::WhenSettled([this] { heard.emplace_back("layout"); });
        });
        ResolutionChecker::OnAfterScreenModeChanged.Add(&loader, [this](Orientation) { heard.emplace_back("after"); });
    }

    void StartModule() { ResolutionCheckerInitializer().Initialize({.gameObject = loader}); }

    std::vector<std::string> Resize(Vec2 size) {
        // Drops what was heard before, so the result belongs to this resize alone.
        heard.clear();
        Screen::SetSize(size);
        RunFrames();
        return heard;
    }

    Flow flow;
    Node& loader = Scenes::AddNode("Loader");
    std::vector<std::string> heard;
};

TEST_F(Resolution, TurningIsAnnouncedInOrder) {
    StartModule();
    EXPECT_THAT(heard, ElementsAre("resolution"));
    EXPECT_THAT(Resize({900, 1600}), ElementsAre("resolution"));
    // The same size again is no change and stays silent.
    EXPECT_THAT(Resize({900, 1600}), IsEmpty());

    const auto note = [this](GEventBase& event) { heard.push_back(event.Description); };
    GEvent_Resolution_OrientationChanged::RegisterListener(&loader, note);
    GEvent_Resolution_OrientationChanged_After::RegisterListener(&loader, note);
    // A square window counts as landscape, so going from 900 by 1600 to 900 by 900 is a turn. The
    // event classes speak before the plain listeners, both for the change and for what follows the
    // layout.
    EXPECT_THAT(Resize({900, 900}),
                ElementsAre("resolution", "ResolutionChecker: Screen Orientation Changed to Landscape", "Landscape",
                            "layout", "ResolutionChecker: (after) Screen Orientation Changed to Landscape", "after"));
}

TEST_F(Resolution, AWindowThatOpensWideIsLandscapeFromTheStart) {
    Screen::SetSize({1920, 1080});
    StartModule();
    EXPECT_EQ(ResolutionChecker::ScreenOrientation, Orientation::Landscape);
}

TEST_F(Resolution, WithoutAutoRotationTheDefaultHolds) {
    // The setting and the preferred orientation must both be there before the module starts. The
    // later size of 500 by 1000 is upright, yet landscape holds.
    Settings::Set("device.auto_rotate", false);
    flow.preferred = Orientation::Landscape;
    StartModule();
    Resize({500, 1000});
    EXPECT_EQ(ResolutionChecker::ScreenOrientation, Orientation::Landscape);
    EXPECT_EQ(Device::rotationPermissions, (RotationPermissions{false, false, true, true}));
}

TEST_F(Resolution, OnlyTheFirstCheckerSpeaksAndOnlyWhileEnabled) {
    StartModule();
    // A second checker adds no second announcement: the resize is heard once.
    Scenes::AddNode("Second").Add<ResolutionChecker>();
    EXPECT_THAT(Resize({500, 1000}), ElementsAre("resolution"));

    ResolutionChecker::i()->SetEnabled(false);
    // A size that arrives while the checker is disabled is not announced afterwards: 600 stays
    // silent even when enabled again, and 700 is the next one heard.
    EXPECT_THAT(Resize({600, 1000}), IsEmpty());
    ResolutionChecker::i()->SetEnabled(true);
    EXPECT_THAT(Resize({600, 1000}), IsEmpty());
    EXPECT_THAT(Resize({700, 1000}), ElementsAre("resolution"));
}

TEST_F(Resolution, TheWatchOutlivesAListenersError) {
    StartModule();
    // Throws on the first resize, which is logged as one error. The connection is kept so that
    // this listener can be removed and the next resize checked without it.
    const Connection faulty = ResolutionChecker::OnScreenResolutionChanged.Add([] { throw std::runtime_error("no"); });
    Resize({500, 1000});
    EXPECT_EQ(TakeErrors().size(), 1U);
    ResolutionChecker::OnScreenResolutionChanged.Remove(faulty);
    EXPECT_THAT(Resize({600, 1000}), ElementsAre("resolution"));
}

class SafeArea : public EngineTest {
protected:
    SafeArea() {
        Screen::SetSize({1080, 2000});
        Cover("[0, 0, 0, 100]");
    }

    // Margins are in screen pixels. The first entry is the left one and the fourth the top one, as
    // the anchors expected below show.
    static void Cover(std::string_view margins) { Settings::Set("device.safe_area", Json::Parse(margins)); }
    static Rect AnchorsOf(const Ref<Node>& node) { return {node->AnchorMin(), node->AnchorMax()}; }

    static SafeAreaHelper& AddFitter() {
        Node& canvas = Scenes::AddNode("Canvas").Add<Canvas>().GetNode();
        // Added before the helper, which finds this panel itself: no test assigns
        // safeAreaTransform.
        canvas.AddChild("SafeArea").Stretch();
        return canvas.Add<SafeAreaHelper>();
    }
};

TEST_F(SafeArea, ThePanelAndTheBandsShareTheScreen) {
    SafeAreaHelper& first = AddFitter();
    SafeAreaHelper& second = AddFitter();
    second.TopSafeZoneRT = second.GetNode().AddChild("Top");
    second.LeftSafeZoneRT = second.GetNode().AddChild("Left");
    RunFrames();
    // 100 of 2000 pixels is 0.05 of the height, so the panel ends at 0.95 and the top band takes
    // the rest.
    EXPECT_EQ(AnchorsOf(first.safeAreaTransform), (Rect{{0, 0}, {1, 0.95F}}));
    EXPECT_EQ(AnchorsOf(second.TopSafeZoneRT), (Rect{{0, 0.95F}, {1, 1}}));

    // The helper that remains must go on following the screen after the other one is destroyed.
    first.GetNode().Destroy();
    RunFrames();
    Screen::SetSize({2000, 1080});
    Cover("[100, 0, 0, 0]");
    RunFrames();
    EXPECT_TRUE(SafeAreaHelper::isLandscape());
    EXPECT_EQ(AnchorsOf(second.safeAreaTransform), (Rect{{0.05F, 0}, {1, 1}}));
    EXPECT_EQ(AnchorsOf(second.LeftSafeZoneRT), (Rect{{0, 0}, {0.05F, 1}}));
}

TEST_F(SafeArea, ScalingStartsFromTheAuthoredPanelEachTime) {
    SafeAreaHelper& fitter = AddFitter();
    fitter.useScale = true;
    const Ref<Node> panel = fitter.safeAreaTransform;
    RunFrames();
    // Applied a second time on purpose. Starting from the already scaled panel would give 0.95
    // times 0.95, about 0.90, instead of 0.95.
    fitter.ApplySafeArea();
    EXPECT_EQ(AnchorsOf(panel), (Rect{{0, 0}, {1, 1}}));
    EXPECT_FLOAT_EQ(panel->Scale().x, 0.95F);
    EXPECT_NEAR(panel->LocalPosition().y, -47.5F, 0.01F);

    Cover("[0, 0, 0, 0]");
    RunFrames();
    EXPECT_EQ(panel->Scale(), Vec2(1));
    EXPECT_EQ(panel->LocalPosition(), Vec2(0));
}

}  // namespace
}  // namespace corvel
