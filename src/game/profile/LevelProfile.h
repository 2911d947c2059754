#pragma once

#include "game/puzzle_tables/LevelParameters.h"
#include "platform/DateTime.h"

namespace corvel {

class LevelSession;

/// One entry of the level history: how a session of a level ended.
class LevelProfile_Template {
public:
    /// The score: 1 for a level that was played, 0 for one that was not or could not be won.
    float Beated = 0;
    /// Local times.
    DateTime LevelStarted = DateTime::Now();
    DateTime LevelFinished = LevelStarted;
    /// Started and never finished.
    bool LevelAborted = false;
    LevelParameters Parameters;
    /// The level's number within its tile, and that tile, as the session had them.
    int Level = 0;
    int Tile = 0;

    bool IsWon(float threshold) const { return !LevelAborted && Beated >= threshold; }

    void Describe(Members& m);
    void OnAfterDeserialize();

protected:
    LevelProfile_Template() = default;
};

class LevelProfile : public LevelProfile_Template {
public:
    LevelProfile() = default;
    explicit LevelProfile(const LevelSession& session);
    /// Started and finished now. For many at once, use `Profile::AppendWonLevel`.
    LevelProfile(float beated, LevelParameters parameters, int level, int tile);
};

}  // namespace corvel
