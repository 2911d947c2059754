/*
 * Checks how the level order text becomes numbered levels on tiles, and what lookups, random picks
 * and hidden words answer on top of it. UseSmallPuzzles sets the order, and DBReader then answers
 * by level id. Bad items are reported and passed over rather than stopping the build, so the tests
 * compare the levels and the captured errors side by side. A change of language or an announced
 * remote update builds the order anew.
 */
#include <gmock/gmock.h>

#include "core/localization/Localization.h"
#include "core/remote_config/RemoteConfigManager.h"
#include "game/puzzle_tables/DBReader.h"
#include "game/puzzle_tables/ReorderDic.h"
#include "game/puzzle_tables/ScriptableBBDD.h"
#include "platform/Strings.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/PuzzleFixture.h"
#include "tests/support/RemoteModels.h"

namespace corvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Each level as its tile and its answer or first word.
std::string OrderInShort() {
    std::vector<std::string> levels;
    for (int id = 1; id <= DBReader::GetMaxLevel(); ++id) {
        const auto level = DBReader::GetLevelParameters(id);
        // Level ids run from 1 without gaps and are not puzzle ids: when the text is "7", puzzle 7
        // becomes level 1.
        EXPECT_EQ(level->ID, id);
        EXPECT_EQ(level->SceneName, level->IsWordGame ? "Game" : "CorvelGame");
        levels.push_back(std::to_string(level->ParentLevel) + ":" +
                         (level->IsWordGame ? level->WordsToFind[0] : level->Word));
    }
    return Join(levels, " ");
}

TEST(LevelOrder, IsBuiltFromItsTextAndBadItemsAreReportedAndSkipped) {
    // A bad or missing puzzle id costs the tile its word levels but not its other puzzles:
    // "1,x,2:4" keeps A1 and A2 and loses TEA. A bad word id costs just itself. A tile left empty
    // still uses up its number, so ":4,5;1" puts A1 on tile 2. Spaces are ignored, and so is what
    // follows a second colon.
    const struct {
        const char* text;
        const char* order;
        std::vector<std::string> errors;
    } cases[] = {
        {"1,2,3:4,5;6,7:8", "1:A1 1:A2 1:A3 1:TEA 1:CAFÉ 2:A6 2:A7 2:STAR", {}},
        {" 3 :4:5", "1:A3 1:TEA", {}},
        {":4,5;1", "2:A1", {"Corvel Levels Error: TryParse failed at: 1"}},
        {"1,x,2:4", "1:A1 1:A2", {"Corvel Levels Error: TryParse failed at: 1"}},
        {"1,2;", "1:A1 1:A2", {"Corvel Levels Error: TryParse failed at: 2"}},
        {"1,99:4;5", "1:A1 2:A5", {"La Tabla del Corvel: EN de parametros no tiene el id 99"}},
        {"1:x,4", "1:A1 1:TEA", {"Generating PuzzleID Dic Error: TryParse failed at: 0"}},
        {"1:9,7,4", "1:A1 1:TEA", {"LevelParameters: Split went wrong", "La Tabla: EN de parametros no tiene el id 7"}},
    };
    const CapturedReports reports;
    std::vector<std::string> errors;
    for (const auto& example : cases) {
        UseSmallPuzzles(example.text);
        EXPECT_EQ(OrderInShort(), example.order) << example.text;
        // The reports pile up over the cases, so the expected errors have to as well.
        errors.insert(errors.end(), example.errors.begin(), example.errors.end());
        EXPECT_EQ(reports.Errors(), errors) << example.text;
    }
}

TEST(LevelOrder, AnswersAtItsEdges) {
    UseSmallPuzzles();
    EXPECT_FALSE(DBReader::GetLevelParameters(0));
    EXPECT_FALSE(DBReader::GetLevelParameters(9));
    EXPECT_THAT(DBReader::GetLevelsAtTile(0), IsEmpty());
    // Past the end, the last tile answers, whereas tile 0 has no levels.
    EXPECT_THAT(DBReader::GetLevelsAtTile(7), ElementsAre(6, 7, 8));
    EXPECT_FALSE(NO_DBREADER::IsOnlyCorvelMode());

    // The three numbers are the place on the tile, the tile and its size, so level 8 is third of
    // three on tile 2. Level 2 gets tile 2 from the parameter table although the order has it on
    // tile 1, and so its place is 0.
    EXPECT_EQ(DBReader::GetRelativeLevelAndTile(1), (PositionInTile{1, 1, 5}));
    EXPECT_EQ(DBReader::GetRelativeLevelAndTile(2), (PositionInTile{0, 2, 3})) << "The parameter table holds";
    EXPECT_EQ(DBReader::GetRelativeLevelAndTile(8), (PositionInTile{3, 2, 3})) << "Failing that, the order does";
    for (const int id : {0, -2, -3, 9}) EXPECT_FALSE(DBReader::GetRelativeLevelAndTile(id)) << id;
}

TEST(LevelOrder, WithoutPuzzlesHasNoTileAndNoRandomLevel) {
    const CapturedReports reports;
    // An empty text still gives 200 as the highest level, yet there is no tile, so a random pick
    // must not rely on that number.
    for (const auto& [text, levels] : {std::pair{"", 200}, {"x", 0}}) {
        UseSmallPuzzles(text);
        EXPECT_EQ(DBReader::GetMaxLevel(), levels);
        EXPECT_EQ(DBReader::GetMaxTile(), 0);
        EXPECT_FALSE(NO_DBREADER::GetRandomCorvelLevel());
        EXPECT_FALSE(NO_DBREADER::GetRandomWordGameLevel());
    }
    EXPECT_THAT(reports.Errors(), Contains(StartsWith("Reorder: para Lenguaje EN No encuentro")));
}

TEST(LevelOrder, RandomLevelsKeepToTheirModeWhileItHasCandidates) {
    UseSmallPuzzles();
    // Many draws are made because a single one could hit the right mode by luck. Word levels 4 and
    // 5 are never drawn, just 8.
    for (int draw = 0; draw < 30; ++draw) {
        EXPECT_THAT(NO_DBREADER::GetRandomCorvelLevel(), testing::Optional(testing::AnyOf(1, 2, 3, 6, 7)));
        EXPECT_EQ(NO_DBREADER::GetRandomWordGameLevel(), 8);
    }
    UseSmallPuzzles("1:4");
    // Level 2 is the word level here, but it is no candidate, so the pick falls back to level 1 of
    // the other mode.
    EXPECT_EQ(NO_DBREADER::GetRandomWordGameLevel(), 1);
}

TEST(LevelOrder, FollowsTheLanguageAndRemoteUpdates) {
    const CapturedReports reports;
    UseSmallPuzzles("1,2");
    ReorderDic::Initialize();
    // Kept over the rebuild to show that parameters already handed out do not change: this one
    // still says A1 when level 1 has become A7.
    const auto handedOut = DBReader::GetLevelParameters(1);

    UseRemoteText("LEVEL_ORDER_EN", R"({"LEVELS": "7"})");
    // The new text has no effect until the update is announced.
    EXPECT_EQ(OrderInShort(), "1:A1 1:A2");
    RemoteConfigManager::OnUpdated.Raise();
    EXPECT_EQ(OrderInShort(), "1:A7");
    EXPECT_EQ(handedOut->Word, "A1");

    Localization::ChangeLanguage(LanguageId::Spanish);
    EXPECT_EQ(OrderInShort(), "1:E1 1:E2");
    Localization::ChangeLanguage(LanguageId::Italian);
    EXPECT_EQ(OrderInShort(), "");
    EXPECT_THAT(reports.Errors(), ElementsAre(StartsWith("No existe la tabla del Corvel de Idioma: IT")));
}

TEST(PuzzleTables, AHiddenWordIsLongEnoughAndSpeltAsTheWheelSpellsIt) {
    UseSmallPuzzles();
    UseRemoteText("GAME_PLAY", R"({"HIDDEN_WORD_MIN_LENGTH": 3})");
    for (const char* word : {"ATE", "CAFE", "TSAR"}) EXPECT_TRUE(NO_DBREADER::IsHidden(word)) << word;
    // AT is too short. The others show that a match needs capitals, no accents and one whole word:
    // TSA is just the start of TSAR, and EAT TEA is two words.
    for (const char* word : {"AT", "ate", "CAFÉ", "TSA", "EAT TEA"}) EXPECT_FALSE(NO_DBREADER::IsHidden(word)) << word;
}

TEST(PuzzleTables, TheFirstRowAndTheLastTableHold) {
    const CapturedReports reports;
    // The null and the unknown kind are passed over. Of the two parameter tables the later, empty
    // one holds, so level 1 has no position although the first table lists it. For the repeated
    // puzzle id it is the other way round: the first row stays and the repeat is reported.
    BBDDManager::Initialize(ScriptableBBDD::Parse(R"({"Tables": [
        null, {"Kind": "Other"},
        {"Kind": "ParamTable_BBDD", "LevelParameters_list": [{"ID": 1, "ParentLevel": 1}]},
        {"Kind": "ParamTable_BBDD"},
        {"Kind": "LevelWordsTable_BBDD", "Table_Name": "WORDS", "Language": "EN", "listWords": [
            {"ID_LEVELPARAMETERS": 7, "WORDS": "first"}, {"ID_LEVELPARAMETERS": 7, "WORDS": "second"}]}]})"));

    EXPECT_EQ(BBDDManager::BBDD->LevelWords_Table.At("EN")->Words.at(7)->WORDS, "first");
    EXPECT_FALSE(DBReader::GetRelativeLevelAndTile(1));
    EXPECT_THAT(reports.Errors(), ElementsAre("La Tabla: WORDS en Lenguaje EN contiene un ID de puzzle repetido: 7"));
}

}  // namespace
}  // namespace corvel
