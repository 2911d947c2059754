/*
 * Follows the level session through the game flow: how it starts, is resumed, won, lost, abandoned
 * or replaced, and what each of these leaves in the player's history, experience and save files.
 * The tests set their options, start the flow, enter a level by its id and end it in one of
 * several ways. They then read the live objects, or load the saved profile again to see what
 * reached the disk. The small puzzles have eight levels, five on the first tile and three on the
 * second.
 */
#include "core/localization/Localization.h"
#include "engine/Engine.h"
#include "engine/widgets/TextInput.h"
#include "game/game_flow/level/DebugPanel.h"
#include "game/game_flow/level/InGameUIController_Template.h"
#include "tests/game/game_flow/FlowTest.h"
#include "tests/support/PuzzleFixture.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Sessions : public FlowTest {
protected:
    static void Play(int level) {
        Flow().GoToGame(level);
        Arrive();
    }

    // Gives the ids in the order they were won, with repeats, and without the levels that were
    // aborted or lost.
    static std::vector<int> WonLevels() {
        std::vector<int> ids;
        for (const LevelProfile* entry : Player().GetHistory_LevelsAboveBeated(1)) ids.push_back(entry->Parameters.ID);
        return ids;
    }
};

TEST_F(Sessions, AWinIsPaidAndSavedOnceAndLeavesNoSessionToResume) {
    StartGame();
    Play(GameFlow::nextLevel);
    BareLevel::i()->LevelFinished();
    // The second call only leaves a warning: experience stays at 1. The session file and its
    // temporary copy are gone even before the level's route is taken.
    BareLevel::i()->LevelFinished();
    EXPECT_THAT(reports.Warnings(), ElementsAre(HasSubstr("dos veces")));
    EXPECT_EQ(SavedPlayer()->CurrentExp(), 1);
    EXPECT_EQ(LevelController::LastIDLevel, 1);
    EXPECT_FALSE(GameFlow::CheckIfSavedFile("SessionFile.dat"));
    EXPECT_FALSE(GameFlow::CheckIfSavedFile("temp_SessionFile.dat"));

    BareLevel::i()->Post_LevelFinished();
    Arrive();
    EXPECT_EQ(Session().Parameters().ID, 2);
}

TEST_F(Sessions, WithTheMapATileIsPlayedThroughAndThenUnlocksTheNext) {
    StartGame();
    Play(1);
    // The first three levels play in one scene and the last two of the tile in the other. Each win
    // leads straight to the next level until the fifth, which opens the map with rank 2 and that
    // tile's unlock animation waiting.
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(Scenes::ActiveName(), level <= 3 ? CORVEL_GAMESCENE : WORDGAME_GAMESCENE);
        EXPECT_EQ(Session().Level(), level);
        FinishLevel();
    }
    EXPECT_TRUE(Flow().IsLevelsMenu());
    EXPECT_EQ(Player().CurrentRank(), 2);
    EXPECT_EQ(Player().UnlockTileAnimation(), 2);
}

class AfterTheLastLevel : public Sessions, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheMap, AfterTheLastLevel, testing::Bool());

TEST_P(AfterTheLastLevel, PlayGoesOnWithRandomLevels) {
    settings->UseMenuLevels = GetParam();
    settings->WinGameBehaviourMenuLevels = WinGameBehaviourMenuLevelsEnum::ContinueToNextLevel;
    StartGame();
    Play(1);
    // Levels 1 to 8 come in order, so wins 9 to 14 are on random ones. A repeated id still adds an
    // entry to the history, and the title goes on counting, up to Level 15.
    for (int win = 0; win < 14; ++win) {
        ASSERT_TRUE(Flow().isGameScene()) << win;
        FinishLevel();
    }
    EXPECT_TRUE(Player().GameBeated());
    EXPECT_EQ(WonLevels().size(), 14U);
    EXPECT_THAT(Texts(), testing::Contains("Level 15"));
    EXPECT_THAT(reports.Errors(), IsEmpty());
}

TEST_F(Sessions, WithNothingToPlayTheMenuOpens) {
    StartGame();
    // Has to come after StartGame, which puts its own puzzles in place. With no level to be found
    // the flow reports an error and falls back to the menu with an unused session, so no empty
    // level opens.
    UseSmallPuzzles("99");
    Play(1);
    EXPECT_TRUE(Flow().IsMenuScene());
    EXPECT_TRUE(Session().NewSession);
    EXPECT_THAT(reports.Errors(), testing::Not(IsEmpty()));
}

TEST_F(Sessions, TheLevelInProgressIsResumedAndAnotherDropsIt) {
    settings->BackButtonTakesToMenu = true;
    StartGame();
    Play(1);
    // Holds the session object itself, so the comparison below shows that the same session is
    // resumed and not an equal copy.
    const auto first = Flow().CurrentSession;
    Tap("Back");
    Arrive();
    EXPECT_TRUE(Flow().IsMenuScene());

    Flow().GoToGame(1);
    Flow().GoToGame(3);
    Arrive();
    EXPECT_EQ(Flow().CurrentSession, first) << "the second request came while the first was loading";

    // Once no scene is loading, another level does replace the session. The dropped one leaves no
    // entry in the history, not even as aborted.
    Play(2);
    EXPECT_EQ(Session().Parameters().ID, 2);
    EXPECT_THAT(Player().LevelHistory(), IsEmpty());
}

TEST_F(Sessions, WhereLeavingEndsALevelItIsStoredAsAbortedAndNotPaid) {
    settings->BackFromGameDiscardsSession = true;
    StartGame();
    size_t left = 0;
    for (const bool map : {false, true}) {
        for (const auto merge :
             {MergeWhenLoseGameBehaviourEnum::DiscardSessionBenefits, MergeWhenLoseGameBehaviourEnum::MergeBenefits}) {
            // The settings change while the game runs, and the flow reads them when the level is
            // left. Whatever the pair of options, leaving adds one entry, so the history grows
            // from 1 to 4, while experience stays at 0.
            settings->UseMenuLevels = map;
            settings->MergeWhenLoseBehaviour = merge;
            Play(1);
            BareLevel::i()->PlayerBackToMenu();
            Arrive();
            EXPECT_EQ(Flow().IsLevelsMenu(), map);
            EXPECT_EQ(Player().LevelHistory().size(), ++left);
        }
    }
    EXPECT_THAT(WonLevels(), IsEmpty());
    EXPECT_EQ(Player().CurrentExp(), 0);
}

TEST_F(Sessions, ASessionThatIsNotKeptOutlastsAPauseButNotTheRun) {
    settings->SessionPersists = false;
    StartGame();
    Play(1);
    // Serves as a mark: finding it in the loaded profile proves that the pause saved the player.
    // The same pause leaves the session running, and only quitting turns it into a history entry.
    Player().CookiesSeen = true;
    Engine::NotifyPause(true);
    EXPECT_FALSE(Session().NewSession);
    EXPECT_TRUE(SavedPlayer()->CookiesSeen);

    Engine::NotifyQuit();
    EXPECT_EQ(SavedPlayer()->LevelHistory().size(), 1U);
    EXPECT_FALSE(GameFlow::CheckIfSavedFile("SessionFile.dat"));
}

TEST_F(Sessions, AWonLevelThatWasNeverClosedIsPaidInTheMenu) {
    StartGame();
    Play(1);
    // Marks the session as won without LevelFinished, so nothing has been paid yet. The return to
    // the menu has to notice this, pay the win and begin a new session.
    Session().FinishedSession = true;
    Flow().BackToMenu(false);
    Arrive();
    EXPECT_TRUE(Session().NewSession);
    EXPECT_EQ(SavedPlayer()->CurrentExp(), 1);
}

TEST_F(Sessions, AModifiedProfileIsSavedWithItsSettings) {
    StartGame();
    Player().Settings.SetUseNotifications(false);
    Flow().ModifyProfile(Player());
    EXPECT_FALSE(SavedPlayer()->Settings.UseNotifications());
}

TEST_F(Sessions, ALostLevelTakesTheRouteOfTheSettings) {
    settings->UseMenuLevels = false;
    // The bare level does not reach this threshold, so finishing it counts as a loss. The same
    // level then opens again with a fresh session until the setting is changed below. Both losses
    // go into the history and neither gives experience.
    settings->LevelWonThreshold = 2;
    settings->LoseGameBehaviour = LoseGameBehaviourEnum::RestartLevel;
    StartGame();
    Play(3);
    FinishLevel();
    EXPECT_EQ(Session().Parameters().ID, 3);
    EXPECT_FALSE(Session().FinishedSession);

    settings->LoseGameBehaviour = LoseGameBehaviourEnum::BackToMenu;
    FinishLevel();
    EXPECT_TRUE(Flow().IsMenuScene());
    EXPECT_EQ(Player().LevelHistory().size(), 2U);
    EXPECT_EQ(Player().CurrentExp(), 0);
}

TEST_F(Sessions, AHistoryThatLagsBehindTheRankIsFilledInWithoutRepeats) {
    StartGame();
    for (const int level : {4, 1}) {
        Play(level);
        FinishLevel();
    }
    Player().Cheat_SetRankAndExp(5, 1);
    // Rank 2 calls for the five levels of the first tile. Wins 4 and 1 keep their places and only
    // the missing 2, 3 and 5 are added behind them. The last entry is then 5, which makes 6 the
    // next level.
    Flow().CheckDiscrepancy();
    EXPECT_TRUE(Session().NewSession);
    EXPECT_EQ(Player().CurrentRank(), 2);
    EXPECT_THAT(WonLevels(), ElementsAre(4, 1, 2, 3, 5));
    EXPECT_EQ(Player().GetNextLevel_ID(false), 6);
}

TEST_F(Sessions, AChangeOfLanguageStartsTheTileAgainAndSavesThat) {
    settings->UseMenuLevels = false;
    StartGame();
    Play(1);
    // Five wins finish the first tile and the sixth is one into the second. Starting that tile
    // again takes the sixth back: the saved experience falls from 1 to 0 and the history from 6
    // entries to 5.
    for (int win = 0; win < 6; ++win) FinishLevel();

    FlowPort::Current().AbandonSession();
    Localization::ChangeLanguage(LanguageId::Spanish);
    Scenes::Find<InGameUIController_Template>()->OnCloseSettingsPanel(true);
    Arrive();
    EXPECT_EQ(Session().Parameters().Word, "E6");
    EXPECT_EQ(SavedPlayer()->CurrentExp(), 0);
    EXPECT_EQ(SavedPlayer()->LevelHistory().size(), 5U);
}

TEST_F(Sessions, TheDebugPanelFakesLevelsForTheSelectorToOffer) {
    settings->UseMenuLevels = false;
    StartGame();
    Node& node = Scenes::AddNode("Debug");
    auto& panel = node.Add<DebugPanel>();
    panel.FakeInput = node.Add<TextInput>();
    // The first two entries fake progress up to level 5. The other two are refused with an error
    // each, one for not being a number and one because there are only eight levels, and they leave
    // the progress as it was.
    for (const char* typed : {"2", "5", "five", "9"}) {
        panel.FakeInput->SetValue(typed);
        panel.DebugPanel_FakeLevels();
    }
    EXPECT_THAT(reports.Errors(), ElementsAre(HasSubstr("NO ES UN NUMERO"), HasSubstr("Nivel no encontrado")));
    EXPECT_EQ(Player().GetNextLevel_ID(false), 6);

    // Here the language changes without the settings panel being closed, and the progress stays: 6
    // is still next, and only its label is new.
    Localization::ChangeLanguage(LanguageId::Spanish);
    RunFrames();
    EXPECT_THAT(Texts(), testing::Contains("Nivel 6"));
    Tap("LevelSelector");
    Settle();
    Shot("level_selector");
    Tap("Option4");
    RunFrames();
    Tap("Play");
    Arrive();
    EXPECT_EQ(Session().Parameters().ID, 5);
}

}  // namespace
}  // namespace corvel
