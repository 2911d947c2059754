/*
 * Follows one level from its start, by id or by given parameters, through the filling of the
 * answer row and keyboard, to its return from storage. ToJson and Read take a session through its
 * stored form, and With changes single values on the way, so that the rules of a playable level
 * can be broken one at a time. A session that breaks them comes back marked as new and must be
 * able to start afresh, while smaller damage is mended.
 */
#include <map>

#include "core/localization/Localization.h"
#include "game/puzzle_tables/DBReader.h"
#include "platform/Strings.h"
#include "tests/game/PlayerData.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/EngineTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

// `given` letters stand in the row from the start, and the rest of the answer joins the `fillers`
// on the keyboard: "ЁЖИК" with 1 and 4 leaves 3 + 4 = 7 keys.
LevelParameters Puzzle(const std::string& answer, int given, int fillers) {
    return {1, CORVEL_GAMESCENE, 1, answer, "sun", "key", given, fillers};
}

/// The answer row, with "_" for an empty slot.
std::string Row(LevelSession& session) {
    std::string row;
    for (const auto& key : session.PreviewChars()) row += key ? key->Char() : "_";
    return row;
}

KeyData& Place(LevelSession& session, const std::string& letter, int slot) {
    // The letter must be on the keyboard, since the result of the search is used unchecked. The
    // first match is taken even if it is placed already, so a second call for the same letter
    // moves the same key.
    KeyData& key = *std::ranges::find(session.KeyboardCharacters_list(), letter, &KeyData::Char);
    key.Selected = true;
    key.Selected_Position = slot;
    return key;
}

/// `json` with the value at a path such as "_Words/0/_wordID" replaced.
Json With(Json json, std::string_view path, const Json& value) {
    if (path.empty()) return value;
    const std::string step = Split(path, '/').front();
    // Drops the first step and its slash: "_Words/0/_wordID" leaves "0/_wordID". The last step has
    // no slash, and without the min its substr would start past the end and throw; with it the
    // rest is empty and `value` is returned.
    const std::string_view rest = path.substr(std::min(path.size(), step.size() + 1));
    if (json.IsObject()) {
        json.Set(step, With(json[step], rest, value));
        return json;
    }
    // `json` is a copy already, so the caller's value stays whole and can serve for the next
    // damage.
    Json::Array items = json.AsArray();
    Json& item = items.at(ParseInt(step).value_or(-1));
    item = With(item, rest, value);
    return items;
}

std::shared_ptr<LevelSession> Read(const Json& json) {
    return FromJson<std::shared_ptr<LevelSession>>(json, Absent::IsZero);
}

class Session : public EngineTest, protected PlayerData {
protected:
    CapturedReports reports;
};

TEST_F(Session, AStartIsAnnouncedAndCountsAsWon) {
    EXPECT_FALSE(session->PlayerWon());
    std::vector<int> heard;
    session->OnLevelChanged.Add(&flow, [&](int) { heard.push_back(session->Level()); });
    session->OnTileChanged.Add(&flow, [&](int tile) { heard.push_back(tile); });
    flow.OnStartSession.Add(&flow, [&] { heard.push_back(session->Parameters().ID); });

    ASSERT_TRUE(session->StartSession(6, 1, 2, true));
    // The level is 1 already, so this must stay silent; a fourth entry below would mean that it
    // did not.
    session->SetLevel(1);
    // Level and tile are told first and the start last, when the parameters with id 6 can be read.
    EXPECT_THAT(heard, ElementsAre(1, 2, 6));
    EXPECT_TRUE(session->LastLevelOnTile);
    EXPECT_EQ(Row(*session), "A_");
    EXPECT_EQ(session->WordsRemaining(), -1);
    EXPECT_EQ(session->Beated(), 1);

    session->SetPlayerCannotWin(true);
    // Beated falls to 0 while PlayerWon stays true, so one cannot stand for the other.
    EXPECT_EQ(session->Beated(), 0);
    EXPECT_TRUE(session->PlayerWon());
}

TEST_F(Session, ARandomLevelsModeFollowsTheExperience) {
    const auto start = [](int id) {
        const auto random = std::make_shared<LevelSession>();
        EXPECT_TRUE(random->StartSession(id, 0, 0, false));
        EXPECT_GT(random->Parameters().ID, 0);
        return random->Parameters().SceneName;
    };
    // None of these ids is in the order, so a random level is started. With the same 3 points,
    // rank 2 leads to a corvel level and rank 3 to a word level.
    for (const int id : {0, 99, -7}) {
        profile->Cheat_SetRankAndExp(2, 3);
        EXPECT_EQ(start(id), "CorvelGame") << id;
        profile->Cheat_SetRankAndExp(3, 3);
        EXPECT_EQ(start(id), "Game") << id;
    }
    UseSmallPuzzles("1:8;2");
    EXPECT_EQ(start(0), "CorvelGame") << "the order ends without word levels";
}

TEST_F(Session, WithNothingToPlayItStaysFresh) {
    UseSmallPuzzles("");
    EXPECT_FALSE(session->StartSession(1, 1, 1, false));
    EXPECT_TRUE(session->NewSession);
    EXPECT_THAT(reports.Errors(), testing::Contains(testing::HasSubstr("cannot be started")));
}

TEST_F(Session, TheKeyboardHoldsTheRestOfTheAnswerAndFillers) {
    session->StartSession(Puzzle("ЁЖИК", 1, 4), 1, 1, false);
    EXPECT_EQ(Row(*session), "Ё___");
    ASSERT_THAT(session->FreeChars_list(), SizeIs(1));
    EXPECT_TRUE(session->FreeChars_list()[0].isFree);

    std::vector<std::string> letters;
    // The given letter and the seven keys make eight, which share four images, two letters to
    // each.
    std::map<ImgKeyEnum, int> colours{{session->FreeChars_list()[0].ImageKey, 1}};
    for (const KeyData& key : session->KeyboardCharacters_list()) {
        EXPECT_EQ(key.KeyBoard_Position, std::ssize(letters));
        EXPECT_FALSE(session->IsThisKeyOnTheRightSpot(key));
        letters.push_back(key.Char());
        ++colours[key.ImageKey];
    }
    EXPECT_THAT(letters, SizeIs(7));
    EXPECT_THAT(letters, IsSupersetOf({"Ж", "И", "К"}));
    EXPECT_THAT(colours, testing::Each(testing::Pair(testing::_, 2)));

    EXPECT_TRUE(session->IsThisKeyOnTheRightSpot(Place(*session, "И", 2)));
    // Slots count from 0, so Ж belongs in 1 and И in 2. Slot 40 below lies outside the answer and
    // must give false rather than be looked up.
    EXPECT_FALSE(session->IsThisKeyOnTheRightSpot(Place(*session, "Ж", 3)));
    EXPECT_EQ(Row(*session), "Ё_ИЖ");
    EXPECT_FALSE(session->IsThisKeyOnTheRightSpot(Place(*session, "К", 40)));
}

TEST_F(Session, GivenLettersAlwaysLeaveOneToPlace) {
    // The number given is held between 0 and one less than the answer's length, so 3 and 50 both
    // show SU and leave one key. The -1 fillers add none.
    for (const auto& [given, row, keys] : {std::tuple(-3, "___", 3), {0, "___", 3}, {3, "SU_", 1}, {50, "SU_", 1}}) {
        session->StartSession(Puzzle("SUN", given, -1), 1, 1, false);
        EXPECT_EQ(Row(*session), row) << given;
        EXPECT_THAT(session->KeyboardCharacters_list(), SizeIs(keys)) << given;
    }
}

TEST_F(Session, ACorvelLevelIsStoredKeyForKey) {
    session->StartSession(Puzzle("WINTER", 2, 6), 3, 4, true);
    // T is right in slot 3 and fixed there, R is wrong in slot 2, so both kinds of placed key go
    // through storage.
    Place(*session, "T", 3).isFree = true;
    Place(*session, "R", 2);
    session->ThisLevelStreak = {RewardData::GetBeesRewards(2, 4)};
    session->Save();

    const auto loaded = std::make_shared<LevelSession>()->Load();
    EXPECT_EQ(Row(*loaded), "WIRT__");
    EXPECT_EQ(loaded->KeyboardCharacters_list(), session->KeyboardCharacters_list());
    EXPECT_EQ(loaded->LevelStarted, session->LevelStarted);
    EXPECT_EQ(loaded->ThisLevelStreak, session->ThisLevelStreak);
    EXPECT_EQ(ToJson(*loaded).Dump(), ToJson(*session).Dump());
}

TEST_F(Session, AWordLevelIsStoredCellForCell) {
    session->StartSession(5, 5, 1, false);
    session->CheckWord("ACE", *profile);
    session->StartingBees(1);
    session->Save();

    const auto loaded = std::make_shared<LevelSession>()->Load();
    EXPECT_EQ(loaded->WordsRemaining(), 1);
    EXPECT_EQ(ToJson(*loaded).Dump(), ToJson(*session).Dump());
    // ACE was found before, so the one bee went to the other word and left a coin, state 4, in its
    // last cell. The accent is stored with the letter.
    EXPECT_EQ(ToJson(loaded->Words()[0].Letters()[3]).Dump(), R"({"_Value":"É","letterID":{"X":0,"Y":3},"_State":4})");
}

TEST_F(Session, EveryShippedLevelSurvivesBeingStored) {
    UseShippedPuzzles();
    for (const auto language : {LanguageId::English, LanguageId::Spanish, LanguageId::French, LanguageId::German,
                                LanguageId::Portuguese, LanguageId::Russian}) {
        Localization::ChangeLanguage(language);
        ASSERT_GT(DBReader::GetMaxLevel(), 0);
        for (int id = 1; id <= DBReader::GetMaxLevel(); ++id) {
            const auto level = std::make_shared<LevelSession>();
            level->StartSession(id, 1, 1, false);
            // Runs the check made after loading on a level just started, so a shipped puzzle that
            // breaks a rule shows up here and not when a player comes back to it.
            level->OnAfterDeserialize();
            ASSERT_EQ(level->Parameters().ID, id) << NO_DBREADER::SelectedCode();
        }
    }
}

TEST_F(Session, AStoredLevelThatCannotBePlayedIsDropped) {
    session->StartSession(Puzzle("SUN", 1, 0), 1, 1, false);
    Place(*session, "U", 2);
    const Json keys = ToJson(*session);
    // U is in slot 2 already, so this call changes nothing and just tells where its key is in the
    // list.
    const std::string placed = "KeyboardCharacters/" + std::to_string(Place(*session, "U", 2).KeyBoard_Position);
    // With S given in slot 0 and U in 2, this fills the row with the wrong answer SNU, which is
    // still a sound level.
    Place(*session, "N", 1);
    const Json fullRow = ToJson(*session);

    const auto wordLevel = std::make_shared<LevelSession>();
    wordLevel->StartSession(4, 4, 1, false);
    // Taken before the words are found, so `words` is an untouched level and the later ToJson a
    // finished one.
    const Json words = ToJson(*wordLevel);
    for (const char* word : {"TEA", "EAT"}) wordLevel->CheckWord(word, *profile);

    // The undamaged levels have to load without a warning, or the refusals below would prove
    // nothing.
    for (const Json& sound : {keys, fullRow, words, ToJson(*wordLevel)}) ASSERT_FALSE(Read(sound)->NewSession);
    ASSERT_THAT(reports.Warnings(), IsEmpty());

    // In `keys`, U stands in slot 2 of SUN: slot 3 is past the end, -1 does not fit a selected
    // key, 0 holds the given S, and a free key may not be in a wrong slot. In `fullRow`, slot 1 is
    // taken by N. NET does fit TEN, so that row can fail just because TEN is not the level's first
    // word.
    const std::vector<std::tuple<Json, std::string, Json>> damages{
        {keys, "_Parameters/SceneName", "Nowhere"},
        {keys, "_Parameters/SceneName", "Game"},
        {keys, "_Parameters/ID", -2},
        {keys, "_Parameters/Word", ""},
        {keys, "_Parameters/Word", "SKY"},
        {keys, "_Parameters/RandomChars", 2'000'000'000},
        {keys, "_Parameters/FreeChars", 2},
        {keys, "FreeChars/0/_Selected_Position", 9},
        {keys, placed + "/_Selected_Position", 3},
        {keys, placed + "/_Selected_Position", -1},
        {keys, placed + "/_Selected_Position", 0},
        {fullRow, placed + "/_Selected_Position", 1},
        {keys, placed + "/_IsFree", true},
        {keys, placed + "/_KeyBoard_Position", 70},
        {keys, placed + "/_Char", ""},
        {keys, placed + "/_ImageKey", 4},
        {words, "_Words", Json::Array()},
        {words, "_Words/1/_wordID", 0},
        {words, "_Words/1/_Letters", Json::Array()},
        {words, "_Words/1/_Letters/2/letterID/X", 12},
        {words, "_Words/1/_Letters/2/_State", 9},
        {words, "MainWord_Shuffled", "TE"},
        {With(words, "MainWord", "TEN"), "MainWord_Shuffled", "NET"},
        {With(words, "FinishedSession", true), "NewSession", true},
    };
    for (const auto& [stored, path, value] : damages) {
        SCOPED_TRACE(path + " = " + value.Dump());
        const auto loaded = Read(With(stored, path, value));
        EXPECT_TRUE(loaded->NewSession);
        // The last row stores a session as both finished and new, so dropping it has to clear the
        // finished mark too.
        EXPECT_FALSE(loaded->FinishedSession);
        // Nothing of the dropped level may leak into the next: level 1 shows its own row and has
        // no words.
        ASSERT_TRUE(loaded->StartSession(1, 1, 1, false));
        EXPECT_EQ(Row(*loaded), "A_");
        EXPECT_THAT(loaded->Words(), IsEmpty());
    }
}

TEST_F(Session, WhatCanBeMendedInAStoredLevelIs) {
    session->StartSession(Puzzle("SUN", 1, 2), 1, 1, false);
    Json stored = With(ToJson(*session), "_coinsGained", -500);
    // Without both lists the letters are laid out again from the parameters: S is given, and 2
    // letters and 2 fillers make 4 keys.
    for (const char* list : {"FreeChars", "KeyboardCharacters"}) stored.Set(list, nullptr);

    const auto loaded = Read(stored);
    EXPECT_EQ(loaded->CoinsGained(), 0);
    EXPECT_EQ(Row(*loaded), "S__");
    EXPECT_THAT(loaded->KeyboardCharacters_list(), SizeIs(4));
}

}  // namespace
}  // namespace corvel
