#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time_system/TimeState.h"
#include "game/profile/EndGameLevelList.h"
#include "game/profile/IAP_Sale.h"
#include "game/profile/Profile_Template.h"
#include "game/profile/quests/QuestProfile.h"

namespace corvel {

enum class AddHiddenResult { Added = 0, NotAdded_Repeated = 1, Added_SetCompleted = 2, NotAdded_Full = 3 };

/// Everything that is kept of the player between runs, the level in progress apart. The game flow owns the live one
/// and may replace it, so fetch it at each use.
class Profile : public Profile_Template {
public:
    EndGameLevelList endgameList;
    std::vector<int> ScheduledNotificationIDs;
    std::int64_t NotificationScheduledTime = 0;

    bool QuestLightActive = false;
    QuestProfile Quests;

    TimeState RotatoryResetTime;
    int RotatoryHintsUsed = 0;
    std::string RotatoryCurrentHint;
    int hintSalesCounter = 0;

    /// How often the letter wheel's tutorial has been completed.
    int wordGameTutorialCounter = 0;
    /// The hidden words found and not yet paid for.
    std::vector<std::string> HiddenSet;
    bool HiddenLightActive = false;

    int LastSpecialOfferLevelID = -1;
    int SpecialOffer_EndGameCounter = 0;
    int SpecialOffer_NotShownCounter = 9999;
    int SpecialOffer_BoughtTimes = 0;

    /// The wallet starts empty.
    explicit Profile(int version = 0);

    /// The game flow's profile; null when there is none.
    static std::shared_ptr<Profile> instance();
    /// The entries of its history that scored at all.
    static int TotalLevelID();

    // Rank and experience: the tile that the player is on, from 1, and the levels done in it.

    int CurrentRank() const { return currentRank; }
    void SetCurrentRank(int rank) { currentRank = rank; }
    int CurrentExp() const { return currentExp; }
    /// Experience that fills the tile gives the next rank, and starts again from 0.
    void SetCurrentExp(int exp);
    void Cheat_SetRankAndExp(int exp, int rank);
    /// The number of levels that complete the present tile.
    int ExpToNextLevel() const;
    /// That of every tile after the last one of the order.
    static int EndGameTileSize();

    bool GameBeated() const override;
    void EndGameHappened() override;
    void MergeSessionResults(LevelSession& session, std::optional<Vec2> WinButton_Reference_Position = {}) override;

    /// Level ids of the selected language, none twice until all have come.
    int Endgame_GetListedRandomLevelID();
    int Endgame_GetListedRandomLevelID_Nearby(int levelID, int maxRange, int min);

    // Tutorials and announcements.

    /// The letter wheel's tutorial is recorded only after it has been counted often enough.
    bool CompleteTutorial(const std::string& alias) override;
    bool IsWordGameTutorialCompleted() const;
    bool IsWhatsNewShowed() const { return isWhatsNewShowed; }
    void SetIsWhatsNewShowed(bool shown) { isWhatsNewShowed = shown; }
    bool IsWordGameModeShowed() const { return isWordGameModeShowed; }
    void SetIsWordGameModeShowed(bool shown) { isWordGameModeShowed = shown; }

    /// Orders that are already built stay as they are: see `ReorderDic::DropCache`.
    bool OnlyCorvelGame() const { return onlyCorvelGame; }
    void SetOnlyCorvelGame(bool only) { onlyCorvelGame = only; }

    // Hidden words.

    static constexpr int HiddenMaxSet() { return 4; }
    static constexpr int HiddenReward() { return 10; }
    AddHiddenResult AddHiddenSet(const std::string& word);
    bool IsHiddenCompleted() const { return std::ssize(HiddenSet) >= HiddenMaxSet(); }
    void ClearHidden() { HiddenSet.clear(); }
    /// Pays for a completed set and empties it.
    void FinishHidden();

    /// Pays the first share, and no other.
    void Shared(bool DoAnimate, Vec2 ClickPosition);
    bool FirstTimeShare() const { return firstTimeShare; }
    void SetFirstTimeShare(bool paid) { firstTimeShare = paid; }

    // What the features keep.

    ProgresionProfile& Progression() { return progression; }
    IAP_Sale& Sale() { return sale; }

    /// In a new profile, two days before it is first asked for.
    const TimeState& LastGivenGiftTime();
    void SetLastGivenGiftTime(const TimeState& time);
    int NextGiftIndex() const { return nextGiftIndex; }
    void SetNextGiftIndex(int index) { nextGiftIndex = index; }
    bool DailyGiftOnlineTime() const { return dailyGiftOnlineTime; }
    void SetDailyGiftOnlineTime(bool online) { dailyGiftOnlineTime = online; }

    const TimeState& Streak_AppLostFocus() const { return streakAppLostFocus; }
    void SetStreak_AppLostFocus(const TimeState& time) { streakAppLostFocus = time; }
    const TimeState& Streak_Boost_ExpireTime() const { return streakBoostExpireTime; }
    void SetStreak_Boost_ExpireTime(const TimeState& time) { streakBoostExpireTime = time; }
    int Streak_Last_Streak() const { return lastStreak; }
    void SetStreak_Last_Streak(int length) { lastStreak = length; }
    int Streak_Current_Streak() const { return currentStreak; }
    void SetStreak_Current_Streak(int length) { currentStreak = length; }

    void Describe(Members& m);
    void OnAfterDeserialize();

private:
    int currentRank = 1;
    int currentExp = 0;
    ProgresionProfile progression;
    IAP_Sale sale;

    bool isWhatsNewShowed = false;
    bool onlyCorvelGame = false;
    bool isWordGameModeShowed = false;
    bool firstTimeShare = false;

    bool dailyGiftOnlineTime = false;
    bool hasGiftTime = false;
    TimeState lastGivenGiftTime;
    int nextGiftIndex = 0;

    TimeState streakAppLostFocus;
    TimeState streakBoostExpireTime;
    int lastStreak = 0;
    int currentStreak = 0;
};

}  // namespace corvel
