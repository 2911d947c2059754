/*
 * Moves a quest from open to completed to collected, judging it by conditions that are looked up
 * once and then kept. Both steps set their flag before raising their signal, so a listener that
 * calls back in finds the step already taken.
 */
#include "game/profile/quests/Quest.h"

#include <algorithm>

#include "game/profile/Profile.h"

namespace corvel {

Quest::Quest(const Quest& other)
    : Quest_Template(other.id, other.type, other.tileToPlaceAfter, other.titleKey, other.descKey, other.reward,
                     other.questParent) {
    completed = other.completed;
    collected = other.collected;
}

const QuestConditionList& Quest::Conditions() {
    if (!conditions) {
        const auto profile = Profile::instance();
        // An empty result is kept too, so conditions filed later are not picked up.
        conditions = profile ? profile->Quests.GetMyListOfConditions(*this) : QuestConditionList();
    }
    return *conditions;
}

bool Quest::ValidateMe() {
    // A quest with no conditions passes.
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
    // With no listener the quest stays uncollected, so a later call can still pay it.
    if (collected || !completed || OnQuestCollected.IsEmpty()) return;
    collected = true;
    OnQuestCollected.RaiseAndClear(*this);
}

}  // namespace corvel
