/*
 * Implements the steps that ad tests share: preparing remote values and ad units, launching with a
 * chosen progress, entering a bare level, and reading back what the player sees and what the
 * network was asked. LaunchToMenu builds on LoadPlayer, which starts the game and registers the
 * scene that EnterLevel later opens, so a launch has to come before EnterLevel.
 */
#include "tests/services/ads/AdsTest.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/LoadingScreenManager.h"
#include "game/profile/Profile.h"
#include "sdk/Calls.h"

namespace corvel {
namespace {

class BareLevel : public Component {
protected:
    void OnFirstFrame() override { AdManager::SetIntCheckScene(AdManager::INTS_CHECKS_GAMEPLAY, true, false); }
};

}  // namespace

void AdsTest::SetRemote(const std::string& key, std::string_view text) {
    // Reads the whole source and writes it back with one key changed, so keys set earlier are
    // kept.
    Json source = Settings::Value("remote.source");
    source.Set(key, Json::Parse(text));
    Settings::Set("remote.source", source);
}

void AdsTest::UseUnits(const AdSettings& settings) {
    Resources::Provide(AdManager::prefsPathFromResources, std::make_shared<AdSettings>(settings));
}

AdConfig AdsTest::Unit(const std::string& alias) {
    return {.Alias = alias, .AdUnitID_Android = "ad-unit-pub-test/" + alias};
}

void AdsTest::LoadPlayer(int levelsDone) {
    Start();
    Scenes::Register("BareLevel", [](Node& scene) { scene.AddChild("Level").Add<BareLevel>(); });
    RunUntil([] { return Profile::instance() != nullptr; });
    // Set before the levels are added, and only for a player who has some.
    if (levelsDone > 0) Player().NewProfile = false;
    SetLevelsDone(levelsDone);
}

void AdsTest::LaunchToMenu(int levelsDone) {
    LoadPlayer(levelsDone);
    RunUntil([] { return Scenes::ActiveName() == "Menu" && !LoadingScreenManager::IsBusy(); });
}

void AdsTest::SetLevelsDone(int count) {
    // Adds only what is missing: with 3 levels done, a count of 5 appends 4 and 5, and a count of
    // 3 or less appends none.
    for (int level = Profile::TotalLevelID() + 1; level <= count; ++level) {
        LevelParameters parameters;
        parameters.ID = level;
        Player().AppendWonLevel(parameters, level, 1);
    }
}

void AdsTest::EnterLevel() {
    bool entered = false;
    GameFlow_Template::i()->ChangeScene("BareLevel", LoadingMode::LoadingScreen, [&] { entered = true; });
    RunUntil([&] { return entered; });
}

bool AdsTest::Sees(std::string_view text) {
    return std::ranges::count(Texts(), text) > 0;
}

bool AdsTest::SeesFullScreenAd() {
    return Scenes::Kept().Find("FullScreenAd") != nullptr;
}

void AdsTest::CloseAd(std::string_view button) {
    RunUntil([&] {
        // A button can exist before it is active, as during a countdown, so finding it is not
        // enough.
        const Node* node = Scenes::Kept().FindBelow(button);
        return node && node->IsActiveInHierarchy();
    });
    RunSeconds(0.4);
    Tap(button);
    RunFrames(4);
}

std::vector<Json> AdsTest::AdCalls(std::string_view call) {
    std::vector<Json> found;
    for (const sdk::Call& each : sdk::Calls::Of("ads", call)) found.push_back(each.arguments);
    return found;
}

AdsTest::Lines AdsTest::UnitsOf(std::string_view call) {
    Lines units;
    for (const Json& arguments : AdCalls(call)) {
        const std::string& id = arguments["unit"].AsString();
        // "ad-unit-pub-test/banner" gives "banner". An id without a slash is kept whole, because
        // npos + 1 wraps to 0.
        units.push_back(id.substr(id.rfind('/') + 1));
    }
    return units;
}

void AdsTest::NoteEvent(const std::string& name) {
    // Runs in the handler itself, so it sees the thread that raised the event. A failure still
    // records the name.
    EXPECT_TRUE(MainThread::IsCurrent()) << name;
    events.push_back(name);
}

}  // namespace corvel
