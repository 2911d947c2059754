#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/profile/quests/QuestCondition.h"

namespace corvel {

using QuestConditionList = std::vector<std::shared_ptr<QuestCondition>>;

/// A goal with a reward in coins. It is completed when its required conditions are, and collected when it is paid.
class Quest : public Object {
public:
    bool isConditionNotRequiredCondition = false;

    Signal<Quest&> OnQuestComplete;
    Signal<Quest&> OnQuestCollected;

    Quest() = default;
    Quest(int id, std::string type, int tileToPlaceAfter, std::string titleKey, std::string descKey, int reward,
          int questParent);
    /// The copy has no unique id, conditions or listeners.
    Quest(const Quest& other);
    Quest& operator=(const Quest&) = delete;

    /// Its id in the quest table. 0 stands for no quest.
    int ID() const { return id; }
    /// Its name within the profile, which its conditions bear too.
    const std::string& UniqueID() const { return uniqueID; }
    void SetUniqueID(std::string value) { uniqueID = std::move(value); }
    const std::string& Type() const { return type; }
    int TileToPlaceAfter() const { return tileToPlaceAfter; }
    const std::string& Title_Key() const { return titleKey; }
    const std::string& Desc_Key() const { return descKey; }
    int Reward() const { return reward; }
    void Re_SetReward(int coins) { reward = coins; }
    int QuestParent() const { return questParent; }
    bool isCompleted() const { return completed; }
    bool isCollected() const { return collected; }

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

    void Describe(Members& m);

private:
    int id = 0;
    std::string uniqueID;
    std::string type = "OPTIONAL";
    int tileToPlaceAfter = 10;
    std::string titleKey;
    std::string descKey;
    int reward = 0;
    int questParent = 0;
    bool completed = false;
    bool collected = false;
    std::optional<QuestConditionList> conditions;
};

using QuestList = std::vector<std::shared_ptr<Quest>>;

}  // namespace corvel
