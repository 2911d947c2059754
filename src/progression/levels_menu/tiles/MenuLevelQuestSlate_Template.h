#pragma once

#include "engine/base/Signal.h"
#include "progression/levels_menu/tiles/IIsATile.h"

namespace corvel {

class Quest;

enum class QuestStateEnum { Hidden = 0, Uncompleted = 1, Completed = 2 };

struct MenuLevelQuestState_Template {
    int TileNumber_ID = 0;
    QuestStateEnum State = QuestStateEnum::Uncompleted;
};

struct MenuLevelQuestState : MenuLevelQuestState_Template {};

/// Marks where the quest on the map's path stands. It is not a button.
class MenuLevelQuestSlate_Template : public IIsATile {
public:
    /// Never raised.
    Signal<int> OnTileClicked;

    /// Without a quest the tile stays as it was built.
    void InitializeTile(Quest* currentLevelsQuest, int numberOfCompletedLevels);
    virtual void InitializeTileState(const MenuLevelQuestState& tileState, int numberOfCompletedLevels,
                                     Quest& quest) = 0;
    virtual void Clicked() {}

protected:
    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace corvel
