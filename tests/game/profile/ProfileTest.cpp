/*
 * Checks that a profile outlives saving and loading, that damaged or old files still give a
 * playable one, and that rewards, tutorials and sales take effect the right number of times.
 * Damaged and old profiles are written as raw JSON under the real file name and then loaded by the
 * ordinary path. Migration works on the loaded object afterwards, so a Restart is needed to show
 * that its result can be stored.
 */
#include "core/localization/Localization.h"
#include "core/time_system/TimeSystem.h"
#include "game/profile/ProfileMigration.h"
#include "tests/game/profile/ProfileRulesTest.h"
#include "tests/support/RemoteModels.h"

namespace corvel {
namespace {

using testing::ElementsAre;

/// Writes any JSON as the profile's file.
struct ForgedProfile : Data<ForgedProfile> {
    // Written out name by name, so the file can hold values that a real Profile would never save.
    Json::Object members;

    std::string SAVE_FILE() const override { return Profile::fileName; }
    void Describe(Members& m) {
        Data::Describe(m);
        for (auto& [name, value] : members) m(name, value);
    }
};

class ProfileTest : public ProfileRulesTest {
protected:
    void LoadForged(std::string_view json) {
        ForgedProfile forged;
        forged.members = Json::Parse(json).AsObject();
        forged.Save();
        flow.Profile = profile = std::make_shared<Profile>()->Load();
    }

    // Writes an old profile and migrates it. The language is pasted in as bare JSON, so 34 stays a
    // number. The tile under test stands between 2 and 3, so for tile 4 the last entry alone would
    // give the wrong rank.
    void Migrate(const std::string& language, int tile) {
        LoadForged(R"({"Settings": {"ChosenLanguage": )" + language + R"(}, "CookiesSeen": true,
            "Currency": {"_keys": ["Money", "Hint"], "_values": [740, 99]},
            "history_ES": [{"Tile": 2}, {"Tile": )" +
                   std::to_string(tile) + R"(}, {"Tile": 3}]})");
        // The stored Money of 740 is kept, but Hint ends at the 2 given here and not at the stored
        // 99.
        MigrateOldProfile(*profile, {{"Money", 100}, {"Hint", 2}});
    }
};

TEST_F(ProfileTest, IsTheSameAfterARestart) {
    Win(4);
    Win(2).LevelAborted = true;
    profile->AppendWonLevel(*DBReader::GetLevelParameters(7), 2, 2);
    const DateTime finished = profile->LevelHistory().back().LevelFinished;
    const TimeState gift = profile->LastGivenGiftTime();
    profile->Cheat_SetRankAndExp(3, 2);
    profile->Settings.SetUseNotifications(false);
    profile->Progression().Bees_Found = true;
    profile->Sale().SetSale(IAP_SaleType::Sale50percent, TimeSpan::FromHours(2));
    profile->Endgame_GetListedRandomLevelID();
    // Holding the old object keeps its address taken, so the new profile is sure to be another
    // object.
    const auto before = profile;

    Restart();
    ASSERT_NE(profile, before);
    EXPECT_EQ(ToJson(*profile).Dump(), ToJson(*before).Dump());
    // Equal dumps would not show a member that both sides leave out, so the count is fixed as
    // well.
    EXPECT_EQ(ToJson(*profile).AsObject().size(), 3U + 44U);
    EXPECT_EQ(profile->LevelHistory().back().LevelFinished, finished);
    EXPECT_EQ(profile->LastGivenGiftTime(), gift);
    EXPECT_EQ(gift.LocalTime, DateTime::Now().AddDays(-2));
}

TEST_F(ProfileTest, NonsenseInTheFileLocksNoOneOut) {
    LoadForged(R"({"VersionCode": -2000000000, "currentRank": -7, "currentExp": 2147483647,
        "Settings": {"ChosenLanguage": 900, "_masterSoundVolume": 40},
        "_LevelHistory": [null, {"Beated": 1, "Parameters": {"ID": -3}, "_sessionFinished_binary": -1}],
        "_sale": {"_typeOfSale": 9, "_expiryDate": -1},
        "Currency": {"_keys": ["Money", "Hint"], "_values": [-500, 3]},
        "Quests": {"_CurrentLevelsQuest": null, "_ActiveQuestList": [null, {"_ID": 2}], "list_rush": [null]}})");

    EXPECT_EQ(profile->VersionCode, -1);
    EXPECT_EQ(profile->Settings.ChosenLanguage, LanguageId::English);
    EXPECT_EQ(profile->Settings.MasterSoundVolume(), 1);
    EXPECT_EQ(profile->Currency.At("Money"), 0);
    EXPECT_EQ(profile->Currency.At("Hint"), 3);
    EXPECT_EQ(profile->GetNextLevel_ID(true), 1);
    // The file held the largest int, so adding 1 stays in range only if loading has lowered the
    // value.
    profile->SetCurrentExp(profile->CurrentExp() + 1);
    EXPECT_EQ(profile->CurrentRank(), 2);
    // The null entry is gone, while quest 2, which the table does not have, stays without
    // conditions.
    ASSERT_EQ(profile->Quests.ActiveQuestList().size(), 1U);
    EXPECT_TRUE(profile->Quests.ActiveQuestList()[0]->Conditions().empty());
    Restart();
    EXPECT_EQ(profile->CurrentRank(), 2);
}

TEST_F(ProfileTest, AnOldSpanishOneAtTileFourGoesOnAtLevelSixteen) {
    Localization::ChangeLanguage(LanguageId::Spanish);
    // Tile 4 means three finished tiles of five levels, so 15 wins and level 16 next. This order
    // ends at 10, so those wins cannot be taken from it.
    ASSERT_EQ(DBReader::GetMaxLevel(), 10);
    Migrate("34", 4);
    Restart();

    EXPECT_EQ(profile->CurrentRank(), 4);
    EXPECT_EQ(profile->GetHistory_DistinctLevelsCompleted(1), 15);
    EXPECT_EQ(profile->GetNextLevel_ID(false), 16);
    EXPECT_EQ(profile->LevelHistory()[3].Parameters.Word, "E4");
    EXPECT_EQ(profile->Currency, (SerializedCurrencyDictionary{{"Money", 740}, {"Hint", 2}}));
    EXPECT_TRUE(NO_DBREADER::IsOnlyCorvelMode());
    EXPECT_TRUE(profile->CookiesSeen);
    EXPECT_FALSE(profile->IsWhatsNewShowed());
    EXPECT_THAT(unlocks.unpaid, ElementsAre(4));
}

TEST_F(ProfileTest, AnOldOneCountsOnlyItsOwnLanguageAndLevelsThatExist) {
    Migrate("15", 4);
    EXPECT_EQ(profile->CurrentRank(), 1);
    EXPECT_TRUE(profile->LevelHistory().empty());

    // Five levels for each tile would overflow an int here; the history stops at 20 instead.
    Migrate("34", 2147483647);
    EXPECT_EQ(profile->LevelHistory().size(), 20U);
}

TEST_F(ProfileTest, FourHiddenWordsCompleteTheSet) {
    using enum AddHiddenResult;
    for (const char* word : {"ONE", "TWO", "SIX"}) EXPECT_EQ(profile->AddHiddenSet(word), Added);
    EXPECT_EQ(profile->AddHiddenSet("ONE"), NotAdded_Repeated);
    profile->FinishHidden();
    EXPECT_FALSE(profile->HiddenLightActive);

    // The fourth word completes the set, and a fifth one before the prize is taken gets the same
    // answer.
    for (const char* word : {"TEN", "NINE"}) EXPECT_EQ(profile->AddHiddenSet(word), Added_SetCompleted);
    EXPECT_TRUE(profile->HiddenLightActive);
    profile->FinishHidden();
    profile->FinishHidden();
    EXPECT_EQ(Coins(), 10);
}

TEST_F(ProfileTest, OnlyTheFirstShareIsPaid) {
    profile->Shared(false, {});
    profile->Shared(false, {});
    EXPECT_EQ(Coins(), 50);
}

TEST_F(ProfileTest, TheSwipeTutorialIsCountedBeforeItIsRecorded) {
    // With a limit of 2, the first two calls are just counted, the third records the tutorial and
    // the fourth finds it recorded. InitTutorial has no such count and is recorded at once.
    UseRemoteText("GAME_PLAY", R"({"NUM_WORDGAME_TUTORIALS": 2})");
    for (const bool recorded : {false, false, true, false})
        EXPECT_EQ(profile->CompleteTutorial("SwipeTutorial"), recorded);
    EXPECT_TRUE(profile->CompleteTutorial("InitTutorial"));
}

TEST_F(ProfileTest, ASaleEndsOnceAtTheFirstTickAfterItsTime) {
    const Object listener;
    std::vector<std::string> news;
    GEvent_IAPS_SaleIsOver::RegisterListener(&listener, [&](auto& over) { news.push_back(over.Description); });
    profile->Sale().SetSale(IAP_SaleType::Sale50percent, TimeSpan::FromHours(1));
    // The first tick falls exactly on the end, one hour in, and the sale still holds. The tick at
    // two hours ends it, and the one at three must not announce it again.
    for (const bool isOn : {true, false, false}) {
        DeviceClock::Advance(TimeSpan::FromHours(1));
        TimeSystem::OnTimerUpdate.Raise(DateTime::Now());
        EXPECT_EQ(profile->Sale().isOnSale(), isOn);
    }
    EXPECT_THAT(news, ElementsAre("IAPS: Sale 'Sale50percent' expired"));
}

}  // namespace
}  // namespace corvel
