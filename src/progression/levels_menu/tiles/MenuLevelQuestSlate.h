#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "progression/levels_menu/tiles/MenuLevelQuestSlate_Template.h"

namespace corvel {

class Image;
class Text;

/// Shows the quest's state as a picture and a caption.
class MenuLevelQuestSlate : public MenuLevelQuestSlate_Template {
public:
    Ref<Text> LevelText;
    /// What the label is written on: shown only while it says something.
    Ref<Node> LevelTag;
    Ref<Image> TileImage;
    SpritePtr TileCompletedImg;
    SpritePtr TileUncompletedImg;
    SpritePtr TileHiddenImg;

    void InitializeTileState(const MenuLevelQuestState& tileState, int numberOfCompletedLevels, Quest& quest) override;

private:
    std::string Caption(QuestStateEnum state, int count, Quest& quest) const;
};

}  // namespace corvel
