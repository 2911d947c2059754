/*
 * Works out from the player's history which tiles and levels of the map are open, then sets the
 * scene going. OnCreate announces the scene and builds the dictionary; tiles are judged in rising
 * order, since each after the first depends on the levels completed in the one before. Once the
 * rules have run, the hooks let a derived class amend the result. OnFirstFrame then raises five
 * signals, handing the finished dictionary to the second, and clicks on a tile are answered from
 * that same dictionary.
 */
#include "progression/levels_menu/LevelsMenuManager_Template.h"

#include <algorithm>

#include "game/game_flow/GameFlow_Template.h"
#include "game/profile/Profile.h"
#include "game/puzzle_tables/DBReader.h"
#include "progression/levels_menu/panel/PopUpPanel_MenuLevel_Template.h"
#include "progression/levels_menu/tiles/TileButtonSlate_Template.h"

namespace corvel {
namespace {

constexpr float thresholdWithoutFlow = 0.5F;

const GameBehaviourReader& Rules() {
    static const GameBehaviourReader defaults;
    const auto flow = GameFlow_Template::i();
    return flow ? *flow : defaults;
}

/// For a level of an open tile, given the levels before it.
bool IsWithinReach(const LevelStates& earlier, UnlockLevelModeEnum mode) {
    // With levels 1 and 2 beaten, the NextLevel modes open 3; level 4 then finds 3 merely unlocked
    // and stays locked. AfterFirst opens both.
    switch (mode) {
        case UnlockLevelModeEnum::AllLevels: return true;
        case UnlockLevelModeEnum::NextLevel:
        case UnlockLevelModeEnum::NextLevelForced:
            return earlier.empty() || earlier.rbegin()->second.State == LevelStateEnum::Beated;
        case UnlockLevelModeEnum::AfterFirst:
            return earlier.empty() || earlier.begin()->second.State == LevelStateEnum::Beated;
    }
    return false;
}

}  // namespace

UnlockTileModeEnum LevelsMenuManager_Template::UnlockTileMode() {
    return Rules().GB_UnlockTileMode();
}

UnlockLevelModeEnum LevelsMenuManager_Template::UnlockLevelMode() {
    return Rules().GB_UnlockLevelMode();
}

int LevelsMenuManager_Template::xStars() {
    return Rules().GB_xStars();
}

bool LevelsMenuManager_Template::UseQuestSystem() {
    return Rules().GB_UseMapQuests();
}

float LevelsMenuManager_Template::threshold() {
    return GameFlow_Template::i() ? Rules().GB_LevelWonThreshold() : thresholdWithoutFlow;
}

std::shared_ptr<Quest> LevelsMenuManager_Template::CurrentLevelsQuest() {
    const auto profile = Profile::instance();
    return profile ? profile->Quests.CurrentLevelsQuest() : nullptr;
}

const std::vector<LevelProfile>& LevelsMenuManager_Template::history() {
    static const std::vector<LevelProfile> none;
    const auto profile = Profile::instance();
    return profile ? profile->LevelHistory() : none;
}

void LevelsMenuManager_Template::RegisterThisTile(int index, TileButtonSlate_Template& slate) {
    TileButtonSlate_Dictionary.try_emplace(index, slate);
}

void LevelsMenuManager_Template::GenerateLevelsDictionary() {
    TileState_Dictionary.clear();
    const int maxTile = DBReader::GetMaxTile();
    for (int tile = 1; tile <= maxTile; ++tile) {
        const bool open = IsOpen(tile);
        if (open) lastTileUnlocked = tile;
        TileState_Dictionary[tile] = BuildTile(tile, open);
    }
    // The hooks come after the loop, so what they change neither opens further tiles nor moves
    // lastTileUnlocked.
    RunHooks();
}

LevelStateEnum LevelsMenuManager_Template::GetSingleLevelState(int levelIndex, float& beated) const {
    beated = 0;
    LevelStateEnum state = LevelStateEnum::Locked;
    for (const LevelProfile& entry : history()) {
        // Aborted attempts count for nothing. Of the rest, scores of 0.3, 0.8 and 0.6 give 0.8 in
        // `beated`, and a single win is enough for Beated, whatever came after it.
        if (entry.Parameters.ID != levelIndex || entry.LevelAborted) continue;
        beated = std::max(beated, entry.Beated);
        if (entry.IsWon(threshold())) state = LevelStateEnum::Beated;
    }
    return state;
}

void LevelsMenuManager_Template::TileClickedListener(int Tile, const std::vector<int>& Levels) {
    const auto found = TileState_Dictionary.find(Tile);
    if (found == TileState_Dictionary.end()) return;
    const TileState& tile = found->second;
    const bool noReplays = UnlockLevelMode() == UnlockLevelModeEnum::NextLevelForced;
    // Where replays are ruled out, a beaten tile is answered like a locked one.
    if (tile.State == TileStateEnum::Locked || (tile.State == TileStateEnum::Beated && noReplays)) {
        return TileLockedClicked(Tile);
    }
    PopUpPanel_MenuLevel_Template::i()->ActivatePopUp(Tile, Levels, tile.LevelsState_Dictionary, UnlockLevelMode());
}

void LevelsMenuManager_Template::AndroidBackButtonPressed(bool HayPopup) {
    if (!HayPopup) BackToMenu();
}

void LevelsMenuManager_Template::OnCreate() {
    SingletonNonPersistant::OnCreate();
    // The quests hear of it first, since one that is completed now opens the road.
    if (const auto flow = GameFlow_Template::i()) flow->FireOnMenuLevelsSceneLoaded();
    GenerateLevelsDictionary();
}

void LevelsMenuManager_Template::OnEnable() {
    FlowPort::OnAndroidBackButtonPress.Add(this, &LevelsMenuManager_Template::AndroidBackButtonPressed);
}

void LevelsMenuManager_Template::OnFirstFrame() {
    OnStartLevelsMenu_1_Orientation.Raise();
    OnStartLevelsMenu_2_TilesStart.Raise(TileState_Dictionary);
    // The temporary shared pointer lasts until Raise returns, so a listener that keeps the bare
    // quest pointer for longer depends on another owner.
    OnStartLevelsMenu_3_Quests.Raise(CurrentLevelsQuest().get(), currentStars);
    OnStartLevelsMenu_4_ScrollManagerShouldStartNow.Raise();
    OnStartLevelsMenu_5_InitialPage.Raise();
}

void LevelsMenuManager_Template::OnDisable() {
    FlowPort::OnAndroidBackButtonPress.Remove(this, &LevelsMenuManager_Template::AndroidBackButtonPressed);
}

bool LevelsMenuManager_Template::IsOpen(int tile) const {
    if (tile == 1) return true;
    // No quest follows a completed one, which would otherwise bar the road for good.
    const auto gate = UseQuestSystem() ? CurrentLevelsQuest() : nullptr;
    // An unfinished quest placed after tile 3 bars tile 4 and those beyond it, while tile 3 is
    // still judged by the rule below.
    if (gate && !gate->isCompleted() && gate->TileToPlaceAfter() < tile) return false;

    // Throws if the tile before has not been built, hence the rising order in
    // GenerateLevelsDictionary.
    const TileState& previous = TileState_Dictionary.at(tile - 1);
    switch (UnlockTileMode()) {
        case UnlockTileModeEnum::AllStars: return previous.AllLevelsCompleted();
        // Counts completed levels: with xStars at 2, two of them in the tile before are enough.
        case UnlockTileModeEnum::XStars: return std::ssize(previous.CompletedLevels()) >= xStars();
    }
    return false;
}

TileState LevelsMenuManager_Template::BuildTile(int tile, bool open) const {
    const bool allUnlocked = Rules().GB_UseMenuLevels_Debug();
    TileState state{tile, open ? TileStateEnum::Unlocked : TileStateEnum::Locked, {}};
    for (const int id : DBReader::GetLevelsAtTile(tile)) {
        LevelState level{id};
        // The history is not consulted for a closed tile, so earlier wins there are left out.
        if (open) level.State = GetSingleLevelState(id, level.Beated);
        const bool waiting = open && level.State != LevelStateEnum::Beated;
        if (allUnlocked || (waiting && IsWithinReach(state.LevelsState_Dictionary, UnlockLevelMode()))) {
            level.State = LevelStateEnum::Unlocked;
        }
        state.LevelsState_Dictionary[id] = level;
    }
    if (state.AllLevelsCompleted()) state.State = TileStateEnum::Beated;
    // Comes last so as to override Beated; in this mode the levels too are set to Unlocked, won or
    // not.
    if (allUnlocked) state.State = TileStateEnum::Unlocked;
    return state;
}

void LevelsMenuManager_Template::RunHooks() {
    // The member is moved from for the length of this call, so an override has to work on its
    // argument and not on TileState_Dictionary.
    TileState_Dictionary = PostGenerateDictionary(std::move(TileState_Dictionary));
    for (auto& [number, tile] : TileState_Dictionary) {
        // A hook is given the dictionary with the changes made so far. The tile is replaced before
        // its levels are visited, so the level hooks run on the levels that the tile hook
        // returned.
        tile = PostGenerateTileState(tile, number, TileState_Dictionary);
        for (auto& [id, level] : tile.LevelsState_Dictionary) {
            level = PostGenerateLevelState(level, id, number, TileState_Dictionary);
        }
    }
}

}  // namespace corvel
