/*
 * Fills a panel with one button for each level of the opened tile, keeps one selected and starts
 * it. ActivatePopUp stores the tile and its levels, and SpawnLevels makes the buttons and a first
 * selection. Presses return through SelectButtonListener, and Play starts whatever Selected_Index
 * points at. One index serves Levels_Current, Selectable and Levels_Buttons, so they must keep the
 * same order.
 */
#include "progression/levels_menu/panel/PopUpPanel_MenuLevel_Template.h"

#include <algorithm>
#include <string>

#include "core/util/Trace.h"
#include "engine/text/Text.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/profile/Profile.h"
#include "progression/levels_menu/panel/LevelPopUpSlate.h"

namespace corvel {

void PopUpPanel_MenuLevel_Template::ActivatePopUp(int TileNumber, const std::vector<int>& levels,
                                                  const LevelStates& states, UnlockLevelModeEnum mode) {
    Levels_Current = levels;
    TileNumber_Current = TileNumber;
    // Must come before SpawnLevels, which picks a level only while this is negative.
    Selected_Index = -1;
    Mode = mode;
    LevelNumberText->SetText(std::to_string(TileNumber));
    MainPopUpPanel->SetActive(true);
    SpawnLevels(states);
}

void PopUpPanel_MenuLevel_Template::DeactivatePopUp() {
    Deselect_All();
    Deactivate_All();
    MainPopUpPanel->SetActive(false);
}

void PopUpPanel_MenuLevel_Template::SelectButtonListener(int index) {
    // In NextLevelForced mode Selectable is false throughout, so a press cannot change the
    // selection that SpawnLevels made.
    if (index >= 0 && index < std::ssize(Selectable) && Selectable[index]) {
        Select(index);
    } else {
        ClickedALockedButton(index);
    }
}

void PopUpPanel_MenuLevel_Template::Play() {
    if (Selected_Index < 0 || Selected_Index >= std::ssize(Levels_Current)) {
        return Trace::LogWarning("PopUpPanel: Error al darle al Play!");
    }
    const int level = Levels_Current[Selected_Index];
    const auto flow = GameFlow_Template::i();
    if (!flow) {
        Trace::LogFormat("PopUpPanel: Estamos en Editor. Vamos al Nivel {}", level);
        return DeactivatePopUp();
    }
    // Counted from 1: index 2 of 3 levels gives position 3, which equals the size and so marks the
    // tile's last level.
    const int position = Selected_Index + 1;
    flow->GoToGame_Internal(level, false, position, TileNumber_Current, position == std::ssize(Levels_Current));
}

void PopUpPanel_MenuLevel_Template::InstantiateLevel() {
    Levels_Buttons.emplace_back(Instantiate(makeLevel, *LevelsParent));
}

// Reuses the buttons of earlier tiles: after a tile of 5 levels, one of 3 hides all five and shows
// the first three again.
void PopUpPanel_MenuLevel_Template::SpawnLevels(const LevelStates& states) {
    while (Levels_Buttons.size() < Levels_Current.size()) InstantiateLevel();
    Deactivate_All();
    Selectable.clear();
    for (int index = 0; index < std::ssize(Levels_Current); ++index) {
        const auto found = states.find(Levels_Current[index]);
        const LevelState level = found != states.end() ? found->second : LevelState();
        LevelPopUpSlate& button = *Levels_Buttons[index];
        button.GetNode().SetActive(true);
        button.Initialize(index, Bind(this, &PopUpPanel_MenuLevel_Template::SelectButtonListener), level);
        button.Deselect();
        Selectable.push_back(level.State != LevelStateEnum::Locked && Mode != UnlockLevelModeEnum::NextLevelForced);
        // The first unlocked level wins. Select is called directly, so this works even where
        // Selectable is false.
        if (level.State == LevelStateEnum::Unlocked && Selected_Index < 0) Select(index);
    }
    if (Selected_Index < 0 && !Levels_Current.empty()) Select(PositionToReplay());
}

int PopUpPanel_MenuLevel_Template::PositionToReplay() const {
    const auto flow = GameFlow_Template::i();
    if (!flow) return 0;
    const LevelProfile* latest =
        flow->Profile->GetHistory_MostRecentBeated_OnTile(TileNumber_Current, flow->GB_LevelWonThreshold());
    const auto won = latest ? std::ranges::find(Levels_Current, latest->Parameters.ID) : Levels_Current.end();
    if (won == Levels_Current.end()) return 0;
    // For levels 11, 12 and 13, a last win on 12 gives (1 + 1) % 3 = 2, and one on 13 gives 3 % 3
    // = 0. An empty list has already returned above, so the divisor is not zero.
    return static_cast<int>((won - Levels_Current.begin() + 1) % std::ssize(Levels_Current));
}

void PopUpPanel_MenuLevel_Template::Select(int index) {
    Deselect_All();
    Selected_Index = Levels_Buttons[index]->Select();
}

void PopUpPanel_MenuLevel_Template::Deselect_All() const {
    for (const auto& button : Levels_Buttons) button->Deselect();
}

void PopUpPanel_MenuLevel_Template::Deactivate_All() const {
    for (const auto& button : Levels_Buttons) button->GetNode().SetActive(false);
}

}  // namespace corvel
