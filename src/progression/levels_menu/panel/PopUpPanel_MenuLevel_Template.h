#pragma once

#include <vector>

#include "core/util/Singleton.h"
#include "engine/scene/Template.h"
#include "game/game_flow/GameBehaviour.h"
#include "progression/levels_menu/TileState.h"

namespace corvel {

class LevelPopUpSlate;
class Text;

/// The panel that a tile opens, in which one of its levels is chosen and started. It is a part of the map's scene, and
/// does not count as a popup. Its own node stays active.
class PopUpPanel_MenuLevel_Template : public SingletonNonPersistant<PopUpPanel_MenuLevel_Template> {
public:
    Ref<Text> LevelNumberText;
    Ref<Node> MainPopUpPanel;
    Ref<Node> LevelsParent;
    Template<LevelPopUpSlate> makeLevel;
    /// Grows to the longest tile that has been opened.
    std::vector<Ref<LevelPopUpSlate>> Levels_Buttons;

    int TileNumber_Current = -1;
    std::vector<int> Levels_Current;
    /// A position in `Levels_Current`, or -1.
    int Selected_Index = -1;
    UnlockLevelModeEnum Mode = UnlockLevelModeEnum::NextLevel;
    std::vector<bool> Selectable;

    bool isActive() const { return MainPopUpPanel->IsActive(); }

    /// A level without a state is shown as locked.
    virtual void ActivatePopUp(int TileNumber, const std::vector<int>& levels, const LevelStates& states,
                               UnlockLevelModeEnum mode);
    virtual void DeactivatePopUp();
    void SelectButtonListener(int index);
    void Play();
    void InstantiateLevel();

protected:
    virtual void ClickedALockedButton(int /*index*/) {}

private:
    void SpawnLevels(const LevelStates& states);
    /// The position after the level that was won last, going round.
    int PositionToReplay() const;
    void Select(int index);
    void Deselect_All() const;
    void Deactivate_All() const;
};

}  // namespace corvel
