#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Singleton.h"
#include "game/profile/quests/QuestSource.h"

namespace corvel {

class GameFlow_Template;

struct QuestSettings {
    /// The first quest on the map's path, by its id in the quest table.
    int FirstLevelsMenuQuestID = 1;

    void Describe(Members& m);
};

/// Keeps the profile's quests in order: listens to their open conditions, validates those as the game goes on, files
/// what is completed and has it paid when it is collected. All of that nests synchronously.
class QuestManager_Template : public SingletonNonPersistant<QuestManager_Template>, public QuestSource {
public:
    using ParameterProvider = std::function<ValidateParameters()>;

    static constexpr const char* prefsPathFromResources = "QuestSettings";
    /// The row from which the coins of a collected quest fly. Without one, none fly.
    static inline Ref<Node> LastQuestButtonClickedByPlayer;

    /// After the quest has been filed.
    Signal<Quest&> OnQuestCompleted;
    /// After it has been paid.
    Signal<Quest&> OnQuestCollected;
    Signal<QuestCondition&> OnConditionCompleted;
    /// For revalidable conditions only.
    Signal<QuestCondition&> OnConditionDecompleted;

    /// Takes up the quests of the loaded profile. Nothing is validated.
    void Initialize(const std::shared_ptr<QuestSettings>& mySettings);

    // A save holds neither a quest's conditions nor its listeners. These join them again.

    static void FixQuestReference_AllActiveQuests();
    static void FixQuestReference_AllCompletedQuests();
    static void FixQuestReference_CurrentLevelsQuest();
    void FixQuestReference_AllCollectableQuests();
    void FixQuestReferencesCollectableQuest(Quest& quest);
    static void FixInterfaceOnList(const QuestList& list);

    // The lists, which are the current profile's.

    static QuestList& ActiveQuests();
    static void SetActiveQuests(QuestList quests);
    static QuestList& CompletedQuest();
    static void SetCompletedQuest(QuestList quests);
    /// The quest on the map's path, or null. The last one stays, completed.
    static std::shared_ptr<Quest> CurrentLevelsQuests();
    static void SetCurrentLevelsQuests(std::shared_ptr<Quest> quest);

    /// The type of the quests on the map's path. They are neither listed nor paid.
    virtual std::string LevelsQuest() const = 0;
    bool isLevelsQuest(const std::string& type) const { return type == LevelsQuest(); }
    bool isLevelsQuest(const Quest& quest) const { return isLevelsQuest(quest.Type()); }
    static bool UseMapQuestsSystem();
    int FirstLevelsMenuQuestID() const { return settings.FirstLevelsMenuQuestID; }

    // The quest table. Each call builds new quests, and files their conditions in the profile.

    static std::shared_ptr<Quest> GetQuestFromBBDD(int ID);
    std::shared_ptr<Quest> FirstLevelsMenuQuest() override;
    virtual std::shared_ptr<Quest> FindNextLevelsQuest(int previousTile);
    QuestList GenerateDefaultListOfQuest() override;
    /// Gives the active quests the targets and rewards that the table has now.
    static void Reimport_ActiveQuests();

    // A quest's life.

    /// True when the quest was completed at once. One of the map's path is refused.
    bool AddQuest(const std::shared_ptr<Quest>& quest, bool DontValidate);
    bool AddQuest(int ID, bool DontValidate);
    static void CollectThisQuest(Quest& quest) { quest.Collect(); }
    void ForceNextLevelsQuest(bool DiscardCurrentQuest);

    // Conditions (QuestManagerConditions.cpp).

    /// Empty, and reported, for an unknown kind.
    virtual ParameterProvider GetParametersOfType(const std::string& type) const = 0;
    ValidateParameters ParametersFor(const std::string& conditionType) override;

    /// Every open condition of a kind, such as "SHARE".
    void ValidateAllConditions(const std::string& type);
    void ValidateSingleCondition(QuestCondition& condition) const;
    /// Its conditions raise no events and wait for none of higher priority.
    void ValidateFullQuest(Quest& quest) const;
    void ResetAllConditions(const std::string& type);
    static void ResetAllQuestConditions(Quest& quest);
    void RebuildAutoChecks();
    void _RemoveListenersFromAllRevalidableConditionsInQuest(Quest& quest);

    void NullOnConditionCompleted() { OnConditionCompleted.Clear(); }
    void NullOnConditionDeCompleted() { OnConditionDecompleted.Clear(); }

protected:
    /// Pays the reward.
    virtual void QuestCollected(Quest& quest) = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using ConditionList = std::vector<Ref<QuestCondition>>;

    /// A moment of the game flow, and the list of the open conditions whose flag asks to be validated then.
    struct AutoCheck {
        Signal<> GameFlow_Template::* moment;
        bool QuestCondition::* flag;
        ConditionList QuestManager_Template::* conditions;
        void (QuestManager_Template::*fire)();
    };

    static std::array<AutoCheck, 5> AutoChecks();

    void ResolveEventsDictionary();
    void _AddListenersToQuest(Quest& quest);
    void _RemoveListenersFromQuest(Quest& quest);
    void _AddQuestCollectedListener(Quest& quest);
    void QuestCompleted_Listener(Quest& quest);
    void QuestCollectedListener(Quest& quest);
    void AddNextQuestType(const Quest& quest);
    void NextLevelsQuest();

    void ValidateQuietly(QuestCondition& condition) const;
    void _InternalValidateFullQuestOnAddQuest(Quest& quest) const;

    void _AddFullQuestToEventsAndListeners(Quest& quest);
    void _AddConditionToEvents(QuestCondition& condition);
    void _AddListenersToCondition(QuestCondition& condition);
    void _RemoveConditionFromEvents(QuestCondition& condition);
    void _RemoveListenersFromCondition(QuestCondition& condition);
    void ConditionCompleted_Listener(QuestCondition& condition);
    void ConditionDeCompleted_Listener(QuestCondition& condition);

    void SubscribeMainAutoCheckMethods();
    void UnSubscribeMainAutoCheckMethods();
    void AddAutoCheckFullQuest(Quest& quest);
    void AddAutoCheck_Condition(QuestCondition& condition);
    void RemoveAutoCheck_Condition(QuestCondition& condition);
    void FireAutoCheck(const ConditionList& conditions);
    void FireConditionValidateOnSessionStart() { FireAutoCheck(ConditionValidateOnSessionStart); }
    void FireConditionValidateOnBeforeSessionFinish() { FireAutoCheck(ConditionValidateOnBeforeSessionFinish); }
    void FireConditionValidateOnAfterSessionFinish() { FireAutoCheck(ConditionValidateOnAfterSessionFinish); }
    void FireConditionValidateOnMenuLevels() { FireAutoCheck(ConditionValidateOnMenuLevels); }
    void FireConditionValidateOnMenu() { FireAutoCheck(ConditionValidateOnMenu); }

    QuestSettings settings;
    /// The open conditions by kind.
    std::map<std::string, Signal<const ValidateParameters&>> dic;
    std::map<std::string, Signal<>> resetDic;
    ConditionList ConditionValidateOnSessionStart;
    ConditionList ConditionValidateOnBeforeSessionFinish;
    ConditionList ConditionValidateOnAfterSessionFinish;
    ConditionList ConditionValidateOnMenuLevels;
    ConditionList ConditionValidateOnMenu;
};

}  // namespace corvel
