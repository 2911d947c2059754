/*
 * Runs the remote configuration module through repeated launches on one data folder, which is how
 * values get from the published document into the cache and from there into later runs. A launch
 * ends when the module reports ready; an update callback notes the pause between ads each time, so
 * the tests can tell a fresh value from a kept one and see when no update was raised. Other tests
 * read single values by type and parse whole models from text. Defaults built in the fixture stand
 * in wherever neither service nor cache has an answer.
 */
#include "core/bootstrap/StartupBehaviour.h"
#include "core/bootstrap/VortanController.h"
#include "core/remote_config/RemoteConfigInitializer.h"
#include "core/remote_config/RemoteConfigManager.h"
#include "core/remote_config/RemoteConfigSettings.h"
#include "core/service_core/ServiceCore_Template.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "platform/DeviceClock.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "sdk/Calls.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RemoteModels.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Manager = RemoteConfigManager;

constexpr int defaultPause = 30;

class RemoteConfigTest : public EngineTest {
protected:
    RemoteConfigTest() {
        Device::Simulate();
        const auto text = [](const char* value) { return RC_DefaultsValue{RC_DefaultsValueTypes::String, 0, value}; };
        settings->DefaultsDictionary = {{"LAST_APP_VERSION", {.IntValue = 1}},
                                        {"ADS", text(R"({"TIME_WITHOUT_AD": 30})")},
                                        {"INTERSTITIAL_CHECKS", text(R"({"intCheckDic": {"ALL_GAMEPLAY": 3}})")}};
        Resources::Provide(RemoteConfigSettings::prefsPathFromResources, settings);
        // Notes the value current at the moment of each update, so the list shows both how many
        // updates were raised and what they brought.
        Manager::OnUpdated.AddUnowned([this] { pauseAtUpdates.push_back(Pause()); });
    }

    /// Starts the module as a new run on the same data folder would, and waits until it is ready.
    void Launch(int versionCode = 5, bool forceNewProfile = false) {
        // The old node goes first, and a frame passes for its destruction, so that two managers do
        // not overlap.
        if (host) host->Destroy();
        RunFrames();
        sdk::RemoteConfig::Restart();
        // These are static and would carry over from the previous launch, whereas a new process
        // starts with them false.
        Manager::tried = Manager::isRemoteConfigInitialized = Manager::firstUpdate = false;
        readyReports = 0;
        host = Scenes::AddNode("Loader");
        host->Add<Manager>().Initialize(settings, versionCode, forceNewProfile, [this] { ++readyReports; });
        // The frame limit turns a start that never becomes ready into a failed check instead of an
        // endless loop.
        for (int frame = 0; frame < 1000 && readyReports == 0; ++frame) RunFrames();
        EXPECT_EQ(readyReports, 1);
    }

    static std::string Document(int pause, int version = 1) {
        // Doubled braces are literal braces to fmt; the single pairs take the pause and the
        // version. The default version 1 is below the 5 that Launch uses, so such a document is
        // accepted.
        return fmt::format(R"({{"ADS": {{"TIME_WITHOUT_AD": {}}}, "LAST_APP_VERSION": {}}})", pause, version);
    }
    static void Publish(std::string_view document) { Files::Write(Folders::Data() / "remote_config.json", document); }
    static int Pause() { return Manager::AdsSettings()->TIME_WITHOUT_AD; }

    CapturedReports reports;
    std::shared_ptr<RemoteConfigSettings> settings = std::make_shared<RemoteConfigSettings>();
    Ref<Node> host;
    int readyReports = 0;
    std::vector<int> pauseAtUpdates;
};

TEST_F(RemoteConfigTest, AFetchedValueArrivesAndOutlastsFailedFetches) {
    Launch();
    Publish(Document(77));
    Launch();
    EXPECT_TRUE(Manager::firstUpdate);

    // Unreadable as a document, so even the outcome "ok" brings no new values.
    Publish("{ broken");
    for (const char* outcome : {"ok", "fail", "cancel", "refuse_defaults"}) {
        Settings::Set("remote.outcome", outcome);
        Launch();
        EXPECT_EQ(Pause(), 77) << outcome;
        EXPECT_FALSE(Manager::firstUpdate);
    }
    // The first launch reports the default and the second the published 77. The four failed ones
    // raise no update and read 77 from the cache.
    EXPECT_THAT(pauseAtUpdates, ElementsAre(defaultPause, 77));
}

TEST_F(RemoteConfigTest, AWebSourceIsAskedOnceInTwelveHours) {
    LoopbackServer server;
    Settings::Set("remote.source", server.Address());
    server.Answer(200, Document(1));
    Launch();
    server.Answer(200, Document(2));
    // Eleven hours after the first request the server is not asked again: the update repeats 1
    // although 2 is waiting. One more hour completes the twelve and brings 2.
    DeviceClock::Advance(TimeSpan::FromHours(11));
    Launch();
    DeviceClock::Advance(TimeSpan::FromHours(1));
    Launch();
    // The interval has passed again, so this third request is made, but its failure raises no
    // update and leaves 2 in force.
    server.Answer(500, Document(3));
    DeviceClock::Advance(TimeSpan::FromHours(12));
    Launch();
    EXPECT_THAT(pauseAtUpdates, ElementsAre(1, 1, 2));
    EXPECT_EQ(Pause(), 2);
    EXPECT_EQ(server.RequestCount(), 3);
}

TEST_F(RemoteConfigTest, ValuesForALaterVersionAreNotTaken) {
    Publish(Document(77));
    Launch();
    // Version 6 is above the running version 5, so 88 is refused and 77 stays.
    Publish(Document(88, 6));
    Launch();
    EXPECT_EQ(Pause(), 77);
    EXPECT_TRUE(Manager::Interstitial_Checks()->intCheckDic) << "the cache has no rules, so the default's must be used";
    EXPECT_THAT(reports.Warnings(), ElementsAre("RC: App Version is 5, but RC Version is 6, NOT UPDATING!"));

    // Forcing a new profile drops the cached 77. The published document is still for version 6,
    // which leaves only the defaults; launching as version 6 then accepts it.
    Launch(5, true);
    EXPECT_EQ(Pause(), defaultPause) << "without a cache the defaults fill it";
    Launch(6);
    EXPECT_EQ(Pause(), 88);
}

TEST_F(RemoteConfigTest, AnUnreadableTextLeavesTheLastModelOrTheDefault) {
    // The document itself is valid JSON, but the pause is a word, so only the ADS model fails to
    // read.
    const char* unreadable = R"({"ADS": {"TIME_WITHOUT_AD": "soon"}})";
    for (const std::string& document : {std::string(unreadable), Document(77), std::string(unreadable)}) {
        Publish(document);
        Launch();
    }
    // Each launch raises an update even when the model cannot be read: first with the default,
    // later with the last good value.
    EXPECT_THAT(pauseAtUpdates, ElementsAre(defaultPause, 77, 77));
}

TEST_F(RemoteConfigTest, WithoutTheServiceItIsReadyAtOnceAndCatchesUpLater) {
    Publish(Document(77));
    ServiceCore_Template::DependenciesValid = false;
    Launch();
    EXPECT_EQ(Pause(), defaultPause);
    // Defaults used while the service is unavailable must not be written to the cache, and the
    // service must not be called.
    EXPECT_FALSE(Files::Exists(Folders::Data() / "cloud_data"));
    EXPECT_THAT(sdk::Calls::Of("remote_config"), testing::IsEmpty());

    // The service becoming available later triggers the fetch. It raises an update but does not
    // report ready a second time.
    ServiceCore_Template::OnDependenciesValid.Raise();
    RunFrames(3);
    EXPECT_THAT(pauseAtUpdates, ElementsAre(77));
    EXPECT_EQ(readyReports, 1);

    Launch();
    EXPECT_EQ(Pause(), 77) << "from the cache";
}

TEST_F(RemoteConfigTest, TheModuleStartsWithVersionMinusOneAndNamesAMissingAsset) {
    Resources::Provide(StartupBehaviour::resourceName, std::make_shared<StartupBehaviour>(-1));
    Resources::Provide<RemoteConfigSettings>(RemoteConfigSettings::prefsPathFromResources, nullptr);
    // The fixture's callback dereferences the ads model, so it is taken off for a run that has no
    // defaults to build one from.
    Manager::OnUpdated.Clear();
    AttachToInitialization<RemoteConfigInitializer>();
    Scenes::AddNode("Loader").Add<VortanController>();
    RunFrames(10);
    EXPECT_TRUE(VortanController::IsFinished());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RemoteConfigSettings")));
    EXPECT_THAT(reports.Errors(), testing::Contains(HasSubstr("LAST_APP_VERSION DOES NOT EXIST")));
}

TEST_F(RemoteConfigTest, SingleValuesComeFromTheServiceOrElseTheDefaults) {
    RCValueSource_ex source{};
    EXPECT_EQ(Manager::GetValue<int>("LAST_APP_VERSION", source), 1);
    EXPECT_EQ(source, RCValueSource_ex::DefaultValue);
    // The default is stored as an integer, so asking for text gives an empty string and a warning,
    // not "1".
    EXPECT_EQ(Manager::GetValue<std::string>("LAST_APP_VERSION"), "");

    // WIDE is 2^32 + 7, which reads as 7 when cut to an int. HUGE does not fit a 64-bit integer
    // and FAR does not fit a double.
    Publish(R"({"FLAG": "True", "WIDE": 4294967303, "WORD": "12x", "HUGE": "99999999999999999999", "FAR": "1e999"})");
    Launch();
    EXPECT_TRUE(Manager::GetValue<bool>("FLAG", source));
    EXPECT_EQ(source, RCValueSource_ex::RemoteValue);
    EXPECT_EQ(Manager::GetValue<int>("WIDE"), 7);
    // float is not among the supported types, so the result is 0 with the source set to Error,
    // whatever is stored.
    EXPECT_EQ(Manager::GetValue<float>("WIDE", source), 0);
    EXPECT_EQ(source, RCValueSource_ex::Error);
    // Text that is not a number, a number out of range and an absent key all give 0 and Error;
    // only the warnings differ.
    for (const char* key : {"WORD", "HUGE", "NOTHING"}) {
        EXPECT_EQ(Manager::GetValue<int>(key, source), 0);
        EXPECT_EQ(source, RCValueSource_ex::Error);
    }
    EXPECT_EQ(Manager::GetValue<double>("FAR"), 0);
    EXPECT_EQ(Manager::GetValue<double>("WORD"), 0);
    // Matches the whole list in order, so adding or moving a read above changes what must stand
    // here.
    EXPECT_THAT(
        reports.Warnings(),
        ElementsAre(HasSubstr("called before RC Initialization"), HasSubstr("Set in INT type"),
                    HasSubstr("Type float Unsuported"), HasSubstr("Cannot convert data on WORD to int"),
                    HasSubstr("data on HUGE is not int"), HasSubstr("NOTHING Cannot be found"),
                    HasSubstr("data on FAR is not double"), HasSubstr("Cannot convert data on WORD to double")));
}

TEST(RemoteModels, AbsentMembersKeepTheirValuesAndOnlyObjectsAreRead) {
    // The absent hours keep their initial 3, the unknown member is ignored, and the discount of
    // 1.5 is returned as 1.
    UseRemoteText("ROTATORY", R"({"hintDiscount": 1.5, "unknown": 1})");
    EXPECT_EQ(Manager::RotatorySettings()->HoursToRotate(), 3);
    EXPECT_EQ(Manager::RotatorySettings()->HintDiscount(), 1);

    UseRemoteText("NOTIFICATIONS", R"({"schedule": [{"hours": 2, "not": "s"}]})");
    EXPECT_EQ(Manager::NotificationsSettings()->schedule->at(0).ToString(), "[not: s hours: 2]");
    EXPECT_FALSE(Manager::NotificationsSettings()->sets);

    // Text that cannot be parsed still leaves a model to read, with its dictionary unset.
    UseRemoteText("INTERSTITIAL_CHECKS", "not JSON");
    EXPECT_FALSE(Manager::Interstitial_Checks()->intCheckDic);

    for (const char* text : {"", "null", "[]"}) EXPECT_FALSE(RemoteConfig_Profile::ReadModel("ADS", text)) << text;
    // A valid object is not enough: this key has no model to be read into.
    EXPECT_FALSE(RemoteConfig_Profile::ReadModel("LAST_APP_VERSION", "{}"));
}

TEST(RemoteModels, TheShippedDefaultsReadAndAreMeantForThisVersion) {
    UseRemoteDefaults();
    const auto behaviour = Resources::Load<StartupBehaviour>(StartupBehaviour::resourceName);
    const auto shipped = Resources::Load<RemoteConfigSettings>(RemoteConfigSettings::prefsPathFromResources);
    ASSERT_TRUE(behaviour && shipped);
    // Values for a later version are refused, so the shipped defaults must not name a version
    // above the build's own.
    EXPECT_LE(shipped->DefaultsDictionary.At("LAST_APP_VERSION").IntValue, behaviour->VersionCode);
}

}  // namespace
}  // namespace corvel
