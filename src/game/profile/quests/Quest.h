#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/profile/quests/QuestCondition.h"
#include "game/profile/quests/Quest_Template.h"

namespace corvel {

using QuestConditionList = std::vector<std::shared_ptr<QuestCondition>>;

/// A goal with a reward in coins. It is completed when its required conditions are, and collected when it is paid.
class Quest : public Quest_Template {
public:
    Signal<Quest&> OnQuestComplete;
    Signal<Quest&> OnQuestCollected;

    using Quest_Template::Quest_Template;
    Quest() = default;
    /// The copy has no unique id, conditions or listeners.
    Quest(const Quest& other);
    Quest& operator=(const Quest&) = delete;

    /// Conditions are not saved with their quest: a loaded one looks them up in the profile when first asked.
    const QuestConditionList& Conditions();
    void DefineQuestConditions(QuestConditionList list) { conditions = std::move(list); }

    /// Whether every required condition is completed.
    bool ValidateMe();
    bool ArePriorityConditionsCompleted();
    void CompleteIfDue();
    /// The same, as a listener to its conditions.
    void ValidateQuest(QuestCondition& /*changed*/) { CompleteIfDue(); }
    void ResetQuest();

    /// Does nothing unless the quest is completed, not yet collected, and someone listens to pay for it.
    void Collect();
    void ForceCollect() { collected = true; }

    void NullOnQuestComplete() { OnQuestComplete.Clear(); }
    void NullOnQuestCollected() { OnQuestCollected.Clear(); }

private:
    std::optional<QuestConditionList> conditions;
};

using QuestList = std::vector<std::shared_ptr<Quest>>;

}  // namespace corvel
