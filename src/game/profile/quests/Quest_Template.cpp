/*
 * Fills the saved fields of a quest and pairs each of them with the key it is stored under.
 */
#include "game/profile/quests/Quest_Template.h"

#include "engine/json/Members.h"

namespace corvel {

// Leaves uniqueID empty and both progress flags false. The unique ID comes afterwards through
// SetUniqueID, since TransformToQuest generates it from the quest once that is built.
Quest_Template::Quest_Template(int id, std::string type, int tileToPlaceAfter, std::string titleKey,
                               std::string descKey, int reward, int questParent)
    : id(id),
      type(std::move(type)),
      tileToPlaceAfter(tileToPlaceAfter),
      titleKey(std::move(titleKey)),
      descKey(std::move(descKey)),
      reward(reward),
      questParent(questParent) {}

void Quest_Template::Describe(Members& m) {
    m("isConditionNotRequiredCondition", isConditionNotRequiredCondition);
    m("_ID", id);
    m("_uniqueID", uniqueID);
    m("_Type", type);
    m("_TileToPlaceAfter", tileToPlaceAfter);
    m("_Title_Key", titleKey);
    m("_Desc_Key", descKey);
    m("_Reward", reward);
    m("_QuestParent", questParent);
    m("_isCompleted", completed);
    m("_isCollected", collected);
}

}  // namespace corvel
