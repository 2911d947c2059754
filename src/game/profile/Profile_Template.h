#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/persistence/Data.h"
#include "engine/base/Math.h"
#include "game/profile/LevelProfile.h"
#include "game/profile/PlayerConfig.h"
#include "game/profile/ProfileRecords.h"

namespace corvel {

class Profile;
struct GameBehaviour;

/// The part of the profile that any level game has: settings, wallet, tutorials, the level history and the choice of
/// the next level. Changes reach the file at the game flow's next save.
class Profile_Template : public Data<Profile> {
public:
    static constexpr const char* fileName = "ProfileFile.dat";

    /// What `GetNextLevel_ID` answers when it names no level.
    static constexpr int randomLevel = 0;
    static constexpr int toMenu = -2;
    static constexpr int toMap = -3;

    bool UpdateBD = false;
    /// The version of the saved layout.
    int VersionCode = 0;
    /// Made on this device, and the menu has not been reached yet.
    bool NewProfile = true;
    std::string ProfileName = "DefualtProfile";
    PlayerConfig Settings;
    bool CookiesSeen = false;
    SerializedCurrencyDictionary Currency;
    GDPRAnswerEnum GDPRAnswer = GDPRAnswerEnum::NoAnswer;
    bool RatePopUpSeen = false;

    std::string SAVE_FILE() const override { return fileName; }

    /// Oldest first.
    std::vector<LevelProfile>& LevelHistory() { return levelHistory; }
    const std::vector<LevelProfile>& LevelHistory() const { return levelHistory; }
    void SetLevelHistory(std::vector<LevelProfile> history) { levelHistory = std::move(history); }
    /// Records a level as won without its being played. The entry is at least a tick later than the one before it, so
    /// that the last of many is the most recent.
    void AppendWonLevel(const LevelParameters& parameters, int level, int tile);

    /// The tile whose unlocking the map has yet to show, or -1.
    int UnlockTileAnimation() const { return unlockTileAnimation; }
    void SetUnlockTileAnimation(int tile) { unlockTileAnimation = tile; }

    SerializedAmountOfAnalyticDictionary& AnalyticsCount() { return analyticsCount; }

    std::vector<std::string>& TutorialsCompleted() { return tutorialsCompleted; }
    bool IsTutorialCompleted(const std::string& alias) const;
    /// True when it is newly recorded.
    virtual bool CompleteTutorial(const std::string& alias);

    /// Pays a finished session. Coins fly from the point, if one is given.
    virtual void MergeSessionResults(LevelSession& session, std::optional<Vec2> WinButton_Reference_Position = {});

    // An entry is won when it was not aborted and its score reaches the threshold. Pointers hold until the history
    // changes.

    std::vector<const LevelProfile*> GetHistory_LevelsAboveBeated(float threshold) const;
    /// The number of won entries: a level won twice counts twice.
    int GetHistory_DistinctLevelsCompleted(float threshold) const;
    /// Null when there is none. Of equal times, the earliest entry.
    const LevelProfile* GetHistory_MostRecentBeated(float threshold) const;
    const LevelProfile* GetHistory_MostRecentBeated_OnTile(int tile, float threshold) const;
    std::optional<int> GetHistory_GreaterLevelEverBeated(float threshold) const;
    /// Whether any entry of the level, aborted or not, scored strictly above the threshold.
    bool GetHistory_IsLevelBeated(int levelID, const GameBehaviour& gb) const;
    bool GetHistory_IsTileUnlocked(int tile, const GameBehaviour& gb) const;
    /// The won levels in ascending order, and the one after the highest.
    std::vector<int> GetLevelsAvalaible() const;
    std::vector<int> GetAllLevelsInLevelParameters() const;

    virtual bool GameBeated() const;

    /// A level id, `randomLevel`, `toMenu` or `toMap`. `StraightNext` says that a level scene is asking. After the last
    /// level this ends the game, which may empty the history.
    int GetNextLevel_ID(bool StraightNext);
    int GetNextLevel_AfterLastLevel(bool isStraightNext);
    int GetNextLevel_Endgame() const;
    void EndGame();
    virtual void EndGameHappened() = 0;

    void Describe(Members& m);
    void OnAfterDeserialize();

protected:
    explicit Profile_Template(int version);

    /// The game flow's settings; the defaults while there is no game flow.
    static const GameBehaviour& Behaviour();

private:
    std::vector<LevelProfile> levelHistory;
    int unlockTileAnimation = -1;
    std::vector<std::string> tutorialsCompleted;
    SerializedAmountOfAnalyticDictionary analyticsCount;
};

}  // namespace corvel
