#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/quests/Quest.h"
#include "game/profile/quests/QuestConditionKinds.h"

namespace corvel {

/// The player's quests, as they stand.
class QuestProfile_Template {
public:
    /// The quest on the map's path. When none is stored, the first one is fetched; that may be null too.
    std::shared_ptr<Quest> CurrentLevelsQuest();
    void SetCurrentLevelsQuest(std::shared_ptr<Quest> quest) { currentLevelsQuest = std::move(quest); }
    bool isCurrentLevelsQuestEmpty() const { return !currentLevelsQuest; }

    /// The ordinary quests that are not completed. A new profile fetches the starting ones.
    QuestList& ActiveQuestList();
    void SetActiveQuestList(QuestList quests);
    bool isActiveQuestEmpty() const { return activeQuests.empty(); }

    QuestList& CompletedQuestList() { return completedQuests; }
    void SetCompletedQuestList(QuestList quests) { completedQuests = std::move(quests); }
    bool isCompletedQuestListEmpty() const { return completedQuests.empty(); }

protected:
    std::shared_ptr<Quest> currentLevelsQuest;
    QuestList activeQuests;
    bool hasActiveQuestList = false;
    QuestList completedQuests;
};

/// Also keeps the quests' conditions. A save cannot hold a list of mixed kinds, so conditions are filed by kind, for
/// good, and belong to the quest whose unique id they bear.
class QuestProfile : public QuestProfile_Template {
public:
    template <class Kind>
    using KindList = std::vector<std::shared_ptr<Kind>>;

    KindList<QuestCondition_Flash> list_flash;
    KindList<QuestCondition_Share> list_share;
    KindList<QuestCondition_Hidden> list_hidden;
    KindList<QuestCondition_Hint> list_hint;
    KindList<QuestCondition_Levels> list_levels;
    KindList<QuestCondition_Play> list_play;
    KindList<QuestCondition_SuperFlash> list_superflash;
    KindList<QuestCondition_Rush> list_rush;
    KindList<QuestCondition_Shop> list_shop;
    KindList<QuestCondition_Tile> list_tile;

    /// A new condition of the kind that the quest table calls `type`, filed in the live profile. Null for any other
    /// text.
    static std::shared_ptr<QuestCondition> AddCondition(std::string_view type);
    static void AddIfValid(const Quest& quest, const std::shared_ptr<QuestCondition>& condition,
                           QuestConditionList& result);
    /// Kind by kind, which need not be the order of the quest table.
    QuestConditionList GetMyListOfConditions(const Quest& quest) const;
    /// For a rush condition, a fresh copy, which takes its place in `list_rush`. Any other is itself.
    std::shared_ptr<QuestCondition> FixInterfaces(const std::shared_ptr<QuestCondition>& condition);
    /// Gives a loaded quest's conditions their quest again.
    static void FixQuestReferences(Quest& quest);
    /// Replaces those of its conditions that ask for it by `FixInterfaces`, and moves them to the end.
    void FixInterfaceQuest(Quest& quest);

    /// The type and id, with a random number after them if a quest of the live profile has that name already.
    static std::string GenerateUniqueID(const std::string& type, int id);
    static std::string GenerateUniqueID(const Quest& quest) { return GenerateUniqueID(quest.Type(), quest.ID()); }
    /// Whether it is in use.
    static bool CheckUniqueID(const std::string& uniqueID);

    void Describe(Members& m);
    void OnAfterDeserialize();
};

}  // namespace corvel
