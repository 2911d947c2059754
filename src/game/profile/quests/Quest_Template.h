#pragma once

#include <string>

#include "engine/base/Object.h"

namespace corvel {

class Members;

/// What is saved of a quest.
class Quest_Template : public Object {
public:
    bool isConditionNotRequiredCondition = false;

    Quest_Template() = default;
    Quest_Template(int id, std::string type, int tileToPlaceAfter, std::string titleKey, std::string descKey,
                   int reward, int questParent);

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

    void Describe(Members& m);

protected:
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
};

}  // namespace corvel
