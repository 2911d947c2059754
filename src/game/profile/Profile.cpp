/*
 * Moves the player through the ranks and keeps the state of tutorials, hidden words and gifts.
 * Experience is measured against the size of the present tile, which comes from the puzzle tables
 * until the last tile is passed and from the remote settings afterwards. Passing the last tile is
 * also what counts here as beating the game. After a load, `OnAfterDeserialize` has to run before
 * the counters are used, because it brings them back into range.
 */
#include "game/profile/Profile.h"

#include <algorithm>
#include <limits>

#include "core/remote_config/RemoteConfigManager.h"
#include "core/util/Trace.h"
#include "game/game_flow/GameBehaviour.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/profile/SavedCount.h"
#include "game/profile/SocialEvents.h"
#include "game/puzzle_tables/DBReader.h"

namespace corvel {

Profile::Profile(int version) : Profile_Template(version) {}

// Callers share ownership of the result, so a profile they hold stays alive even after the flow
// has moved on to another.
std::shared_ptr<Profile> Profile::instance() {
    const auto flow = GameFlow_Template::i();
    return flow ? flow->Profile : nullptr;
}

int Profile::TotalLevelID() {
    const auto profile = instance();
    if (!profile) return 0;
    return static_cast<int>(
        std::ranges::count_if(profile->LevelHistory(), [](const LevelProfile& entry) { return entry.Beated > 0; }));
}

// Say tile 3 has 5 levels, tile 4 none and tile 5 has 6. At rank 3, setting 5 fills tile 3, passes
// over tile 4 and stops at rank 5 with 0 experience, logging an event for rank 4 and for rank 5.
// Setting 7 ends the same way, as the surplus is dropped.
void Profile::SetCurrentExp(int exp) {
    currentExp = exp;
    // Empty tiles on the way are passed over. An empty one where the player starts or ends has no way out.
    for (bool rankedUp = false;; rankedUp = true) {
        const int tileSize = ExpToNextLevel();
        // A size of 0 can never exceed the experience, so without this exit the loop would not end
        // once the rank is past the last tile. Below that, an empty tile stops the loop only on
        // the first pass.
        if (tileSize == 0 && (!rankedUp || currentRank > DBReader::GetMaxTile())) {
            return Trace::LogWarning("EXP: RC VARIABLE: EXP_TO_NEXT_LEVEL IS 0");
        }
        if (currentExp < tileSize) return;
        ++currentRank;
        currentExp = 0;
        SocialEvents::Current().LogAchieveLevelEvent(static_cast<float>(currentRank));
    }
}

// Stores both values as given, with no ranking up and no achievement event.
void Profile::Cheat_SetRankAndExp(int exp, int rank) {
    currentExp = exp;
    currentRank = rank;
}

int Profile::ExpToNextLevel() const {
    return GameBeated() ? EndGameTileSize() : static_cast<int>(DBReader::GetLevelsAtTile(currentRank).size());
}

// The sum is taken in 64 bits because two large settings could overflow an int. A negative total
// becomes 0, and so do absent settings, which `SetCurrentExp` treats as a tile with no way out.
int Profile::EndGameTileSize() {
    const auto rules = RemoteConfigManager::GamePlaySettings();
    if (!rules) return 0;
    const std::int64_t levels = std::int64_t{rules->NUM_LEVELS_END_GAME_CORVEL} + rules->NUM_LEVELS_END_GAME_WORD_GAME;
    return static_cast<int>(std::clamp<std::int64_t>(levels, 0, std::numeric_limits<int>::max()));
}

// Replaces the base's test on the level history with one on the rank. With 40 tiles, rank 40 is
// still playing and rank 41 has beaten the game. When the tables give no tile, nothing counts as
// beaten.
bool Profile::GameBeated() const {
    if (Behaviour().Infinite_Levels()) return false;
    const int lastTile = DBReader::GetMaxTile();
    return lastTile > 0 && currentRank > lastTile;
}

void Profile::EndGameHappened() {
    Trace::Log("El jugador se ha pasado el juego!");
}

int Profile::Endgame_GetListedRandomLevelID() {
    return endgameList.GetRandomID(DBReader::GetMaxLevel(), NO_DBREADER::SelectedCode());
}

int Profile::Endgame_GetListedRandomLevelID_Nearby(int levelID, int maxRange, int min) {
    return endgameList.GetRandomID_Nearby(DBReader::GetMaxLevel(), NO_DBREADER::SelectedCode(), levelID, maxRange, min);
}

bool Profile::CompleteTutorial(const std::string& alias) {
    // With a required count of 3, the first three completions only raise the counter and return
    // false. The fourth reaches the base, which records the alias. Without remote settings the
    // first one is recorded at once.
    if (alias == "SwipeTutorial" && !IsWordGameTutorialCompleted()) {
        ++wordGameTutorialCounter;
        return false;
    }
    return Profile_Template::CompleteTutorial(alias);
}

bool Profile::IsWordGameTutorialCompleted() const {
    const auto rules = RemoteConfigManager::GamePlaySettings();
    return !rules || wordGameTutorialCounter >= rules->NUM_WORDGAME_TUTORIALS;
}

AddHiddenResult Profile::AddHiddenSet(const std::string& word) {
    const bool isRepeated = std::ranges::find(HiddenSet, word) != HiddenSet.end();
    if (!isRepeated) HiddenSet.push_back(word);
    // Refreshed for a repeated word too, so the light always matches the size of the set when this
    // returns.
    HiddenLightActive = IsHiddenCompleted();
    if (isRepeated) return AddHiddenResult::NotAdded_Repeated;
    return IsHiddenCompleted() ? AddHiddenResult::Added_SetCompleted : AddHiddenResult::Added;
}

const TimeState& Profile::LastGivenGiftTime() {
    // The fallback is stored, not just returned, so later calls give the same time instead of one
    // that moves with the clock.
    if (!hasGiftTime) {
        const DateTime longAgo = DateTime::Now().AddDays(-2);
        SetLastGivenGiftTime({longAgo, longAgo, longAgo});
    }
    return lastGivenGiftTime;
}

void Profile::SetLastGivenGiftTime(const TimeState& time) {
    lastGivenGiftTime = time;
    hasGiftTime = true;
}

void Profile::Describe(Members& m) {
    Profile_Template::Describe(m);
    m("_dailyGiftOnlineTime", dailyGiftOnlineTime);
    m("_LastGivenGiftTime", lastGivenGiftTime);
    m("_NextGiftIndex", nextGiftIndex);
    m("currentRank", currentRank);
    m("currentExp", currentExp);
    m("endgameList", endgameList);
    m("_prog", progression);
    m("isWhatsNewShowed", isWhatsNewShowed);
    m("onlyCorvelGame", onlyCorvelGame);
    m("isWordGameModeShowed", isWordGameModeShowed);
    m("wordGameTutorialCounter", wordGameTutorialCounter);
    m("_sale", sale);
    m("ScheduledNotificationIDs", ScheduledNotificationIDs);
    m("NotificationScheduledTime", NotificationScheduledTime);
    m("QuestLightActive", QuestLightActive);
    m("Quests", Quests);
    m("RotatoryResetTime", RotatoryResetTime);
    m("RotatoryHintsUsed", RotatoryHintsUsed);
    m("RotatoryCurrentHint", RotatoryCurrentHint);
    m("_firstTimeShare", firstTimeShare);
    m("hintSalesCounter", hintSalesCounter);
    m("_Streak_AppLostFocus", streakAppLostFocus);
    m("_Last_Streak", lastStreak);
    m("_Current_Streak", currentStreak);
    m("_Streak_Boost_ExpireTime", streakBoostExpireTime);
    m("HiddenSet", HiddenSet);
    m("HiddenLightActive", HiddenLightActive);
    m("LastSpecialOfferLevelID", LastSpecialOfferLevelID);
    m("SpecialOffer_EndGameCounter", SpecialOffer_EndGameCounter);
    m("SpecialOffer_NotShownCounter", SpecialOffer_NotShownCounter);
    m("SpecialOffer_BoughtTimes", SpecialOffer_BoughtTimes);
}

void Profile::OnAfterDeserialize() {
    Profile_Template::OnAfterDeserialize();
    // The flag is not among the described members. Left false, the first read after a load would
    // overwrite the loaded gift time.
    hasGiftTime = true;
    // Tiles count from 1, so a stored rank of 0 or less becomes 1.
    currentRank = SavedCount(currentRank, 1);
    for (int* count : {&currentExp, &nextGiftIndex, &wordGameTutorialCounter, &RotatoryHintsUsed, &hintSalesCounter,
                       &lastStreak, &currentStreak, &SpecialOffer_NotShownCounter, &SpecialOffer_BoughtTimes}) {
        *count = SavedCount(*count);
    }
}

}  // namespace corvel
