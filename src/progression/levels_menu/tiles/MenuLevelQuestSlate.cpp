/*
 * Draws a quest tile from the state that the base class works out: one of three sprites, and a
 * caption whose tag is hidden when the text is empty. The caption depends on where the tile stands
 * against the quest's own place as well as on the state.
 */
#include "progression/levels_menu/tiles/MenuLevelQuestSlate.h"

#include <fmt/core.h>

#include "core/localization/Localization.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "game/profile/quests/Quest.h"

namespace corvel {

void MenuLevelQuestSlate::InitializeTileState(const MenuLevelQuestState& tileState, int numberOfCompletedLevels,
                                              Quest& quest) {
    const std::string caption = Caption(tileState.State, numberOfCompletedLevels, quest);
    LevelText->SetText(caption);
    LevelTag->SetActive(!caption.empty());
    switch (tileState.State) {
        case QuestStateEnum::Completed: return TileImage->SetSprite(TileCompletedImg);
        case QuestStateEnum::Uncompleted: return TileImage->SetSprite(TileUncompletedImg);
        case QuestStateEnum::Hidden: return TileImage->SetSprite(TileHiddenImg);
    }
}

std::string MenuLevelQuestSlate::Caption(QuestStateEnum state, int count, Quest& quest) const {
    // With the quest placed after tile 20, a tile numbered 30 reads as locked, one numbered 10 has
    // no caption, and 20 itself shows progress until completed.
    if (TileNumber > quest.TileToPlaceAfter()) return Localization::Translate("<MAP_QUEST_LOCKED>");
    if (TileNumber < quest.TileToPlaceAfter() || state == QuestStateEnum::Completed) return "";
    const QuestConditionList& conditions = quest.Conditions();
    // Only the first condition supplies the target: a count of 12 and a parameter of 20 give
    // "12/20", and no conditions give just "12".
    const std::string target = conditions.empty() ? "" : fmt::format("/{}", conditions.front()->Parameter1());
    return fmt::format("{} \n{}{}", Localization::Translate("<MAP_QUEST_STARS>"), count, target);
}

}  // namespace corvel
