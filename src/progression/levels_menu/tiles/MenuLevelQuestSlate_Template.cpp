/*
 * Connects a quest tile to the map's quest start signal and turns the current quest into a state
 * for the subclass to draw. The tile subscribes when created and leaves when disabled, so one
 * disabled before the signal is raised gets no state.
 */
#include "progression/levels_menu/tiles/MenuLevelQuestSlate_Template.h"

#include "game/profile/quests/Quest.h"
#include "progression/levels_menu/LevelsMenuManager_Template.h"

namespace corvel {

void MenuLevelQuestSlate_Template::InitializeTile(Quest* currentLevelsQuest, int numberOfCompletedLevels) {
    OnTileClicked.AddUnique(&*LevelsMenuManager_Template::i(), &LevelsMenuManager_Template::QuestClickerListener);
    if (!currentLevelsQuest) return;
    // Tiles before the quest's place count as done whatever the quest says: with a place of 20,
    // tile 10 is Completed while tile 20 waits for isCompleted.
    const bool done = TileNumber < currentLevelsQuest->TileToPlaceAfter() || currentLevelsQuest->isCompleted();
    InitializeTileState({TileNumber, done ? QuestStateEnum::Completed : QuestStateEnum::Uncompleted},
                        numberOfCompletedLevels, *currentLevelsQuest);
}

void MenuLevelQuestSlate_Template::OnCreate() {
    const auto map = LevelsMenuManager_Template::i();
    if (map) map->OnStartLevelsMenu_3_Quests.Add(this, &MenuLevelQuestSlate_Template::InitializeTile);
}

void MenuLevelQuestSlate_Template::OnDisable() {
    if (const auto map = LevelsMenuManager_Template::i()) map->OnStartLevelsMenu_3_Quests.RemoveAll(this);
}

}  // namespace corvel
