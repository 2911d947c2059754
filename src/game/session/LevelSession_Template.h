#pragma once

#include <optional>
#include <string>

#include "core/persistence/Data.h"
#include "engine/base/Signal.h"
#include "game/puzzle_tables/LevelParameters.h"
#include "platform/DateTime.h"

namespace corvel {

class LevelSession;

using IntChangedEventHandler = Signal<int>;

/// The part of a level in progress that does not depend on the kind of puzzle.
class LevelSession_Template : public Data<LevelSession> {
public:
    static constexpr const char* fileName = "SessionFile.dat";

    /// No level has been started on it.
    bool NewSession = true;
    bool RatePopUpOnThisLevel = false;
    /// The level has ended, won or lost.
    bool FinishedSession = false;
    bool LastLevelOnTile = false;
    bool IsGameEnterAnimationFinished = false;
    /// Local times.
    DateTime LevelStarted = DateTime::Now();
    DateTime LevelFinished = LevelStarted;

    /// Each is raised with the new value, and only when it differs.
    IntChangedEventHandler OnCoinsGainedChanged;
    IntChangedEventHandler OnPowerGainedChanged;
    IntChangedEventHandler OnLevelChanged;
    IntChangedEventHandler OnTileChanged;

    explicit LevelSession_Template(bool saveable = true) : Data(saveable) {}
    LevelSession_Template(bool saveable, int level_id);
    /// A session in a given state, for a level scene that is opened on its own.
    LevelSession_Template(bool saveable, bool newSession, bool finishedSession, LevelParameters parameters, int level,
                          int tile, int coinsGained, int powerGained, std::optional<DateTime> startTime = {});
    LevelSession_Template(bool saveable, bool newSession, bool finishedSession, int level_id, int level, int tile,
                          int coinsGained, int powerGained, std::optional<DateTime> startTime = {});
    /// Leaves out the listeners, `LastLevelOnTile` and `RatePopUpOnThisLevel`.
    LevelSession_Template(const LevelSession_Template& other);
    LevelSession_Template& operator=(const LevelSession_Template&) = delete;

    std::string SAVE_FILE() const override { return fileName; }

    const LevelParameters& Parameters() const { return parameters; }
    void SetParameters(const LevelParameters& definition) { parameters = definition; }
    void SetParameters(int level_id) { parameters = DefinitionOf(level_id); }

    int CoinsGained() const { return coinsGained; }
    void SetCoinsGained(int coins);
    int PowerGained() const { return powerGained; }
    void SetPowerGained(int power);
    /// The level's number within its tile.
    int Level() const { return levelInTile; }
    void SetLevel(int level);
    int Tile() const { return tileNumber; }
    void SetTile(int tile);

    bool PlayerCannotWin() const { return playerCannotWin; }
    void SetPlayerCannotWin(bool cannot) { playerCannotWin = cannot; }
    /// The score that goes into the history.
    float Beated() const { return playerCannotWin ? 0 : ResolveBeated(); }
    virtual float ResolveBeated() const = 0;
    /// Takes no notice of `PlayerCannotWin`.
    bool PlayerWon() const;

    void FireOnStartSession() const;

    void Describe(Members& m);
    void OnAfterDeserialize();

protected:
    /// The empty definition for an id that is no level.
    static LevelParameters DefinitionOf(int level_id);

    /// What every start begins with. It ends by announcing the start, so listeners see no board yet.
    void Begin(const LevelParameters& definition, int level, int tile, bool lastLevel);
    /// Back to a session on which no level has been started.
    void ForgetLevel();

private:
    LevelParameters parameters;
    bool playerCannotWin = false;
    int coinsGained = 0;
    int powerGained = 0;
    int levelInTile = 0;
    int tileNumber = 0;
};

}  // namespace corvel
