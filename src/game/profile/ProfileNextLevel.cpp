/*
 * Chooses the level to play next from the won entries and the configured behaviour. While levels
 * remain, the answer is the one after the chosen win. Once they run out, the game is ended first
 * and then the end-game settings decide between a level, the map and the menu.
 */
#include <algorithm>

#include "core/util/Trace.h"
#include "game/game_flow/GameBehaviour.h"
#include "game/profile/Profile_Template.h"
#include "game/puzzle_tables/DBReader.h"

namespace corvel {

bool Profile_Template::GameBeated() const {
    return GetHistory_GreaterLevelEverBeated(Behaviour().LevelWonThreshold).value_or(0) >= DBReader::GetMaxLevel();
}

int Profile_Template::GetNextLevel_ID(bool StraightNext) {
    const GameBehaviour& gb = Behaviour();
    if (gb.EndGame_Behaviour == EndGameBehaviourEnum::LoadLevel0 && GameBeated()) return randomLevel;

    const LevelProfile* mostRecent = GetHistory_MostRecentBeated(gb.LevelWonThreshold);
    if (!mostRecent) return 1;

    const bool goesByGreatest = gb.NextLevelBehaviour == NextLevelBehaviourEnum::GreaterLevelEverBeated;
    int won = 1;
    // A level scene always continues from the last win, even when the settings go by the greatest
    // level.
    if (StraightNext || gb.NextLevelBehaviour == NextLevelBehaviourEnum::MostRecentSession) {
        won = mostRecent->Parameters.ID;
    } else if (goesByGreatest) {
        won = std::max(1, GetHistory_GreaterLevelEverBeated(gb.LevelWonThreshold).value_or(1));
    }

    const int levelCount = DBReader::GetNumberOfLevelParameters();
    if (won < levelCount || gb.Infinite_Levels()) return won + 1;
    // With 100 levels, a player who has won level 100 but most recently won 40 is sent to 41
    // rather than to the end of the game.
    if (goesByGreatest && mostRecent->Parameters.ID < levelCount) return mostRecent->Parameters.ID + 1;

    Trace::Log("ENDGAME: No hay mas niveles");
    // `mostRecent` points into the history, which this call may clear, so it must not be used
    // afterwards.
    return GetNextLevel_AfterLastLevel(StraightNext);
}

int Profile_Template::GetNextLevel_AfterLastLevel(bool isStraightNext) {
    EndGame();
    const int level = GetNextLevel_Endgame();
    switch (Behaviour().EndGame_SceneToLoad) {
        case EndGameBehaviourSceneLoadEnum::GoToMap:
            Trace::Log("ENDGAME: AfterLastLevel: -3, al Mapa");
            // The negative codes go only to a level scene. Other callers get the level number, 1
            // after a reset and `randomLevel` otherwise.
            return isStraightNext ? toMap : level;
        case EndGameBehaviourSceneLoadEnum::GoToHome:
            Trace::Log("ENDGAME: AfterLastLevel: -2, al Home");
            return isStraightNext ? toMenu : level;
        case EndGameBehaviourSceneLoadEnum::NextLevel: Trace::LogFormat("ENDGAME: AfterLastLevel: {0}", level); break;
    }
    return level;
}

int Profile_Template::GetNextLevel_Endgame() const {
    if (Behaviour().EndGame_Behaviour == EndGameBehaviourEnum::ResetProfileLevels) return 1;
    Trace::Log("ENDGAME: endgame ya fue alcanzado, cargando nivel 0!");
    return randomLevel;
}

void Profile_Template::EndGame() {
    Trace::Log("ENDGAME: Marco Perfil como pasado");
    if (Behaviour().EndGame_Behaviour == EndGameBehaviourEnum::ResetProfileLevels) {
        Trace::Log("ENDGAME: Limpiando Historico de niveles: El jugador vuelve a empezar!");
        levelHistory.clear();
    }
    // Called after the history has been cleared, so an override sees the reset state.
    EndGameHappened();
}

}  // namespace corvel
