/*
 * Checks the order in which the loader starts modules, how authored records override those of the
 * modules, and when loading ends. ManualModule stands in for real modules: it notes its start and
 * keeps the parameters it was given, so a test decides through Report when each one becomes ready.
 * Records and modules must be in place before StartLoader. The last test covers LoadingStarters by
 * itself.
 */
#include <map>
#include <thread>

#include "core/bootstrap/LoadingStarters.h"
#include "core/bootstrap/VortanController.h"
#include "core/bootstrap/VortanInitializer.h"
#include "engine/scene/Scenes.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/EngineTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes its start, and leaves the ready report to the test.
class ManualModule : public VortanInitializer {
public:
    // Static, so that a test can reach a module by name after Attach has handed the object over.
    static inline std::vector<std::string> started;
    static inline std::map<std::string, VortanInitParameters> given;

    using VortanInitializer::VortanInitializer;

    // Does not call the Callback, so the module stays unready until the test reports for it.
    void Initialize(const VortanInitParameters& parameters) override {
        started.push_back(Name());
        given[Name()] = parameters;
    }
};

class VortanControllerTest : public EngineTest {
protected:
    // Starts with no authored records; a test that needs some calls Author again before
    // StartLoader.
    VortanControllerTest() { Author("[]"); }

    static void Author(const char* links) {
        const auto settings = std::make_shared<VortanControllerSettings>();
        ReadJson(Json::Parse(links), settings->Links);
        Resources::Provide(VortanController::prefsPathFromResources, settings);
    }

    static void Attach(const VortanLinker& record) {
        VortanInitializer::AttachToVortanInitialization(record.vortanName, std::make_shared<ManualModule>(record));
    }

    void StartLoader() {
        loader = Scenes::AddNode("Loader").Add<VortanController>();
        RunFrames(2);
    }

    // Throws if the module was never started, because then it has no parameters. The frame is
    // needed because the controller takes reports over in its next one.
    static void Report(const std::string& name) {
        ManualModule::given.at(name).Callback();
        RunFrames();
    }

    CapturedReports reports;
    Ref<VortanController> loader;
};

TEST_F(VortanControllerTest, StartsEachModuleOnceItsDependenciesAreReady) {
    // "Requireds" stands for the modules marked as required, so Game waits for both Profile and
    // Texts. A dependency that nobody registered, as in Texts, holds nothing up, and Map is never
    // started.
    Attach({.vortanName = "Game", .dependencies = {"Requireds"}});
    Attach({.vortanName = "Texts", .required = true, .dependencies = {"Profile", "Not in this build"}});
    Attach({.vortanName = "Profile", .required = true});
    Attach({.vortanName = "Toast"});
    Attach({.vortanName = "Map", .needsInitialization = false});
    StartLoader();
    EXPECT_THAT(ManualModule::started, ElementsAre("Profile", "Toast"));

    Report("Profile");
    // A repeated report must not start Texts a second time.
    Report("Profile");
    EXPECT_THAT(ManualModule::started, ElementsAre("Profile", "Toast", "Texts"));
    Report("Texts");
    EXPECT_THAT(ManualModule::started, ElementsAre("Profile", "Toast", "Texts", "Game"));
    Report("Game");
    // Toast was started but has not reported, and the loader stays until it has, although nothing
    // depends on it.
    EXPECT_TRUE(loader);

    Report("Toast");
    EXPECT_FALSE(loader);
    // The module's object hangs below the kept node, so it outlives the loader.
    EXPECT_EQ(ManualModule::given.at("Game").gameObject->Parent(), &Scenes::Kept());
    EXPECT_THAT(reports.Errors(), ElementsAre());
}

TEST_F(VortanControllerTest, AuthoredRecordsHoldOverTheModulesOwn) {
    // Off is inactive and never becomes ready. Freed starts because its authored record has no
    // dependencies and replaces the module's own, while Blocked has no authored record and keeps
    // waiting. Unregistered has no module to start and counts as ready at once, in spite of its
    // dependency.
    Author(R"([{"vortanName": "Off", "active": false},
               {"vortanName": "Unregistered", "required": true, "_dependencies": ["Off"]},
               {"vortanName": "Freed"}])");
    Attach({.vortanName = "Off"});
    Attach({.vortanName = "Freed", .dependencies = {"Off"}});
    Attach({.vortanName = "Blocked", .dependencies = {"Off"}});
    StartLoader();
    EXPECT_THAT(ManualModule::started, ElementsAre("Freed"));
    EXPECT_THAT(VortanController::VortansReady, ElementsAre("Unregistered"));
}

TEST_F(VortanControllerTest, ReportsTwoRecordsOfOneName) {
    Author(R"([{"vortanName": "Twin"}, {"vortanName": "Twin"}])");
    StartLoader();
    EXPECT_THAT(reports.Errors(), ElementsAre(HasSubstr("Another Vortan Twin is already initialized!")));
    // The clash also keeps loading from finishing.
    EXPECT_TRUE(loader);
}

TEST_F(VortanControllerTest, TakesAReportFromAnotherThreadOverToTheNextFrame) {
    Attach({.vortanName = "Slow"});
    StartLoader();
    // Joined at once, so the report has surely been made before the list is read. It must still be
    // empty, since only a frame on the main thread takes the report over.
    std::thread(ManualModule::given.at("Slow").Callback).join();
    EXPECT_THAT(VortanController::VortansReady, ElementsAre());
    RunFrames();
    EXPECT_THAT(VortanController::VortansReady, ElementsAre("Slow"));
}

TEST_F(VortanControllerTest, LoadsSettingsUntilTheLastModuleHasReported) {
    Attach({.vortanName = "Only"});
    StartLoader();
    const VortanInitParameters& parameters = ManualModule::given.at("Only");
    std::vector<bool> found;
    // Notes only whether settings arrived, in the order of the answers.
    const auto note = [&](auto settings) { found.push_back(settings != nullptr); };

    parameters.SettingsLoaderHelper<VortanControllerSettings>(VortanController::prefsPathFromResources, note);
    parameters.SettingsLoaderHelper<VortanControllerSettings>("Absent", note);
    parameters.LoadSettingsOrDefaults<VortanControllerSettings>("Needed", note);
    // No answer comes within the call, not even for settings that exist.
    EXPECT_THAT(found, ElementsAre());
    RunFrames();
    // Absent settings give null without an error, while LoadSettingsOrDefaults gives defaults and
    // logs that "Needed" was not found.
    EXPECT_THAT(found, ElementsAre(true, false, true));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Needed")));

    // This load is still pending when the last module reports. Loading ends with that report, so
    // its callback is never called.
    parameters.SettingsLoaderHelper<VortanControllerSettings>("Too late", note);
    Report("Only");
    EXPECT_EQ(found.size(), 3U);
}

TEST(LoadingStarters, GoesOnWhenEveryStarterHasReported) {
    int released = 0;
    LoadingStarters::Run([&] { ++released; });
    // With no starters there is nothing to wait for, and the action runs within the call.
    EXPECT_EQ(released, 1);

    // The first starter reports while it is being run, the second not at all, and the null one is
    // not waited for. One finisher call from outside is therefore enough to release the action.
    LoadingStarters::WaitForOthers_AddStarter([] { Call(LoadingStarters::WaitForOthers_Finisher); });
    LoadingStarters::WaitForOthers_AddStarter([] {});
    LoadingStarters::WaitForOthers_AddStarter(nullptr);
    LoadingStarters::Run([&] { ++released; });
    EXPECT_EQ(released, 1);
    Call(LoadingStarters::WaitForOthers_Finisher);
    EXPECT_EQ(released, 2);
}

}  // namespace
}  // namespace corvel
