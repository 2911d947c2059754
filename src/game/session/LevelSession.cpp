// What both modes share. Their rules are in LevelSessionCorvel.cpp and LevelSessionWords.cpp.

#include "game/session/LevelSession.h"

#include "core/remote_config/RemoteConfigManager.h"
#include "core/util/Trace.h"
#include "game/profile/Profile.h"
#include "game/puzzle_tables/DBReader.h"

namespace corvel {
namespace {

/// After the last level, a tile begins with Corvel levels and ends with word levels.
std::optional<int> RandomLevel() {
    // Picks the mode by the player's experience. With a limit of 100, a player at 99 gets a Corvel
    // level and one at 100 a word level, unless only the Corvel mode is on. Without a profile or
    // settings the choice is Corvel.
    const auto profile = Profile::instance();
    const auto gamePlay = RemoteConfigManager::GamePlaySettings();
    const bool corvelIsDue = !profile || !gamePlay || profile->CurrentExp() < gamePlay->NUM_LEVELS_END_GAME_CORVEL;
    return corvelIsDue || NO_DBREADER::IsOnlyCorvelMode() ? NO_DBREADER::GetRandomCorvelLevel()
                                                          : NO_DBREADER::GetRandomWordGameLevel();
}

}  // namespace

// `level` and `tile` are passed on unchanged even when a random level takes the place of the one
// asked for.
bool LevelSession::StartSession(int level_id, int level, int tile, bool lastLevel) {
    LevelParameters definition = level_id > 0 ? DefinitionOf(level_id) : LevelParameters();
    if (!definition.HasPuzzle()) {
        if (const auto other = RandomLevel()) definition = DefinitionOf(*other);
    }
    // Checked a second time because there may be no random level, or its definition may lack a
    // puzzle as well. Up to here nothing in the session has been touched, so a failure leaves it
    // as it was.
    if (!definition.HasPuzzle()) {
        Trace::LogErrorFormat("LevelSession: level {0} cannot be started, and there is no other to play", level_id);
        return false;
    }
    StartSession(definition, level, tile, lastLevel);
    return true;
}

void LevelSession::StartSession(const LevelParameters& definition, int level, int tile, bool lastLevel) {
    if (definition.IsWordGame) {
        WordGameStartSession(definition, level, tile, lastLevel);
    } else {
        CorvelStartSession(definition, level, tile, lastLevel);
    }
}

// The colours left in the current round are not stored. After loading, `RandomImgKey` finds none
// and starts a new round of four.
void LevelSession::Describe(Members& m) {
    LevelSession_Template::Describe(m);
    m("KeyboardCharacters", keyboardCharacters);
    m("FreeChars", freeChars);
    m("ThisSessionAlreadyGotInterstitial", ThisSessionAlreadyGotInterstitial);
    m("_ShowNewLevelsPopUp", showNewLevelsPopUp);
    m("MainWord", MainWord);
    m("MainWord_Shuffled", MainWord_Shuffled);
    m("IsGameSceneStarted", IsGameSceneStarted);
    m("_Words", words);
    m("isChestRegister", isChestRegister);
    m("hasChest", hasChest);
    m("chestNotificationActive", chestNotificationActive);
    m("hiddenWordsReclaimed", hiddenWordsReclaimed);
    m("StartBeesLaunched", StartBeesLaunched);
    m("ThisLevelStreak", ThisLevelStreak);
    m("StreakChecked", StreakChecked);
}

// Only a started session that can go on keeps its level. A fresh one is cleared too, but without
// the warning, so no remains of a board come along with it.
void LevelSession::OnAfterDeserialize() {
    LevelSession_Template::OnAfterDeserialize();
    if (!NewSession) {
        if (CanBeResumed()) return;
        Trace::LogWarningFormat("LevelSession: the stored level {0} cannot be played, and is dropped", Parameters().ID);
    }
    // The warning above reads the level's id from `Parameters()`, so the level is forgotten only
    // after it.
    ForgetLevel();
    ClearBoard();
}

bool LevelSession::CanBeResumed() const {
    const LevelParameters& level = Parameters();
    // These tests come before the board's, which depend on the mode and on the puzzle's words. The
    // scene has to belong to the mode as well: a word level stored with the Corvel scene is
    // refused.
    if (level.ID < 0 || !level.HasPuzzle()) return false;
    if (level.SceneName != (level.IsWordGame ? WORDGAME_GAMESCENE : CORVEL_GAMESCENE)) return false;
    // A finished level is only paid and stored: its board is never shown again.
    return FinishedSession || (level.IsWordGame ? AreWordsSound() : AreKeysSound());
}

// Empties what belongs to the board, in either mode. The lists of keys may stay empty, as their
// accessors build them when a Corvel level needs them.
void LevelSession::ClearBoard() {
    keyboardCharacters.clear();
    freeChars.clear();
    words.clear();
    MainWord.clear();
    MainWord_Shuffled.clear();
    IsGameSceneStarted = StartBeesLaunched = false;
}

}  // namespace corvel
