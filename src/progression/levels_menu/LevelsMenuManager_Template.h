#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/util/Singleton.h"
#include "engine/base/Signal.h"
#include "game/game_flow/GameBehaviour.h"
#include "progression/levels_menu/TileState.h"

namespace corvel {

class LevelProfile;
class Quest;
class TileButtonSlate_Template;

/// The controller of the map. Nothing of the map is saved: at each entry it works out from the history which tiles and
/// levels are open, and then starts the rest of the scene in five steps.
class LevelsMenuManager_Template : public SingletonNonPersistant<LevelsMenuManager_Template> {
public:
    /// Raised in this order in the scene's first frame. Subscribe on creation.
    Signal<> OnStartLevelsMenu_1_Orientation;
    Signal<const TileStates&> OnStartLevelsMenu_2_TilesStart;
    /// With the quest on the path, which may be null, and a count of stars.
    Signal<Quest*, int> OnStartLevelsMenu_3_Quests;
    Signal<> OnStartLevelsMenu_4_ScrollManagerShouldStartNow;
    Signal<> OnStartLevelsMenu_5_InitialPage;

    TileStates TileState_Dictionary;
    std::map<int, Ref<TileButtonSlate_Template>> TileButtonSlate_Dictionary;

    // The rules. Without a game flow they are the defaults, and the history is empty.

    static UnlockTileModeEnum UnlockTileMode();
    static UnlockLevelModeEnum UnlockLevelMode();
    static int xStars();
    static bool UseQuestSystem();
    static float threshold();
    static std::shared_ptr<Quest> CurrentLevelsQuest();
    static const std::vector<LevelProfile>& history();

    /// At least 1.
    int LastTileUnlocked() const { return lastTileUnlocked; }
    /// A number keeps its first button.
    void RegisterThisTile(int index, TileButtonSlate_Template& slate);

    virtual void GenerateLevelsDictionary();
    /// Beaten or locked by the history alone, with the best score in `beated`.
    virtual LevelStateEnum GetSingleLevelState(int levelIndex, float& beated) const;

    virtual void TileClickedListener(int Tile, const std::vector<int>& Levels);
    virtual void QuestClickerListener(int /*Tile*/) {}
    virtual void TileLockedClicked(int /*Tile*/) {}
    virtual void BackToMenu() = 0;
    void AndroidBackButtonPressed(bool HayPopup);

protected:
    // For a game to amend what the rules have given.

    virtual TileStates PostGenerateDictionary(TileStates fullDictionary) { return fullDictionary; }
    virtual TileState PostGenerateTileState(TileState tileState, int /*myIndex*/, const TileStates& /*all*/) {
        return tileState;
    }
    virtual LevelState PostGenerateLevelState(LevelState levelState, int /*myIndex*/, int /*myParentIndex*/,
                                              const TileStates& /*all*/) {
        return levelState;
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    /// The tiles before it must have been built.
    bool IsOpen(int tile) const;
    TileState BuildTile(int tile, bool open) const;
    void RunHooks();

    int lastTileUnlocked = 1;
    /// Nothing awards stars yet.
    int currentStars = 0;
};

}  // namespace corvel
