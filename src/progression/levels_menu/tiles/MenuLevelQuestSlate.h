#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/draw/Sprite.h"
#include "progression/levels_menu/tiles/IIsATile.h"

namespace corvel {

class Image;
class Quest;
class Text;

enum class QuestStateEnum { Hidden = 0, Uncompleted = 1, Completed = 2 };

struct MenuLevelQuestState {
    int TileNumber_ID = 0;
    QuestStateEnum State = QuestStateEnum::Uncompleted;
};

/// Marks where the quest on the map's path stands. It is not a button.
class MenuLevelQuestSlate : public IIsATile {
public:
    Ref<Text> LevelText;
    /// What the label is written on: shown only while it says something.
    Ref<Node> LevelTag;
    Ref<Image> TileImage;
    SpritePtr TileCompletedImg;
    SpritePtr TileUncompletedImg;
    SpritePtr TileHiddenImg;
    /// Never raised.
    Signal<int> OnTileClicked;

    /// Without a quest the tile stays as it was built.
    void InitializeTile(Quest* currentLevelsQuest, int numberOfCompletedLevels);
    void InitializeTileState(const MenuLevelQuestState& tileState, int numberOfCompletedLevels, Quest& quest);
    void Clicked() {}

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    std::string Caption(QuestStateEnum state, int count, Quest& quest) const;
};

}  // namespace corvel
