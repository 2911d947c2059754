#include "game/profile/quests/Quest.h"

#include <algorithm>

#include "game/profile/Profile.h"

namespace corvel {

Quest::Quest(int id, std::string type, int tileToPlaceAfter, std::string titleKey, std::string descKey, int reward,
             int questParent)
    : id(id),
      type(std::move(type)),
      tileToPlaceAfter(tileToPlaceAfter),
      titleKey(std::move(titleKey)),
      descKey(std::move(descKey)),
      reward(reward),
      questParent(questParent) {}

Quest::Quest(const Quest& other)
    : Quest(other.id, other.type, other.tileToPlaceAfter, other.titleKey, other.descKey, other.reward,
            other.questParent) {
    completed = other.completed;
    collected = other.collected;
}

const QuestConditionList& Quest::Conditions() {
    if (!conditions) {
        const auto profile = Profile::instance();
        conditions = profile ? profile->Quests.GetMyListOfConditions(*this) : QuestConditionList();
    }
    return *conditions;
}

bool Quest::ValidateMe() {
    return std::ranges::all_of(Conditions(), [](const auto& condition) {
        return condition->isConditionNotRequiredCondition || condition->isCompleted();
    });
}

bool Quest::ArePriorityConditionsCompleted() {
    return std::ranges::all_of(Conditions(), [](const auto& condition) {
        return !condition->isConditionHasPriority || condition->isCompleted();
    });
}

void Quest::CompleteIfDue() {
    if (completed || !ValidateMe()) return;
    completed = true;
    OnQuestComplete.Raise(*this);
}

void Quest::ResetQuest() {
    completed = false;
    for (const auto& condition : Conditions()) condition->ResetCondition();
}

void Quest::Collect() {
    if (collected || !completed || OnQuestCollected.IsEmpty()) return;
    collected = true;
    OnQuestCollected.RaiseAndClear(*this);
}

void Quest::Describe(Members& m) {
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
