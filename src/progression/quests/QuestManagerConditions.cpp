/*
 * Checks quest conditions and keeps them subscribed for as long as they can still change. Each
 * kind has one event in dic for checks and one in resetDic for resets, and ValidateAllConditions
 * raises the first with values from the kind's provider. A condition that completes reports to the
 * manager and then to its quest. A table of automatic checks links moments of the game flow to
 * lists of conditions, and those checks go through ValidateAllConditions as well.
 */
#include <algorithm>

#include "core/util/Trace.h"
#include "game/game_flow/GameFlow_Template.h"
#include "progression/quests/QuestManager_Template.h"

namespace corvel {

ValidateParameters QuestManager_Template::ParametersFor(const std::string& conditionType) {
    const ParameterProvider provider = GetParametersOfType(conditionType);
    // An unknown kind gives default parameters here, whereas the validating methods below skip the
    // check.
    return provider ? provider() : ValidateParameters();
}

void QuestManager_Template::ValidateAllConditions(const std::string& type) {
    const ParameterProvider provider = GetParametersOfType(type);
    // The provider runs once per call, so all listeners of the kind judge the same values.
    if (provider) dic[type].Raise(provider());
}

void QuestManager_Template::ValidateSingleCondition(QuestCondition& condition) const {
    if (const ParameterProvider provider = GetParametersOfType(condition.Type())) condition.Validate(provider());
}

void QuestManager_Template::ValidateQuietly(QuestCondition& condition) const {
    if (const ParameterProvider provider = GetParametersOfType(condition.Type())) condition.ValidateNoEvent(provider());
}

void QuestManager_Template::ValidateFullQuest(Quest& quest) const {
    // The conditions are brought up to date first and the quest is judged once at the end, not
    // after each one.
    for (const auto& condition : quest.Conditions()) ValidateQuietly(*condition);
    quest.CompleteIfDue();
}

void QuestManager_Template::_InternalValidateFullQuestOnAddQuest(Quest& quest) const {
    for (const auto& condition : quest.Conditions()) {
        // A flagged condition keeps the state it has and waits for a later check, but
        // CompleteIfDue still runs.
        if (!condition->isConditionDontValidateOnAddQuest) ValidateQuietly(*condition);
    }
    quest.CompleteIfDue();
}

void QuestManager_Template::ResetAllConditions(const std::string& type) {
    // Reaches only subscribed conditions. One that completed and cannot be revalidated has left
    // the event, so it keeps its result.
    resetDic[type].Raise();
}

void QuestManager_Template::ResetAllQuestConditions(Quest& quest) {
    // Goes through the quest itself, so completed conditions that are no longer subscribed are
    // reset too.
    for (const auto& condition : quest.Conditions()) condition->ResetCondition();
}

// Listening to conditions.

void QuestManager_Template::_AddFullQuestToEventsAndListeners(Quest& quest) {
    for (const auto& condition : quest.Conditions()) {
        // Conditions already met need no events: a quest with one of three done subscribes the
        // other two. The quest's own listeners are added in any case.
        if (condition->isCompleted()) continue;
        _AddConditionToEvents(*condition);
        _AddListenersToCondition(*condition);
    }
    _AddListenersToQuest(quest);
}

void QuestManager_Template::_AddConditionToEvents(QuestCondition& condition) {
    dic[condition.Type()].AddUnique(&condition, &QuestCondition::Validate);
    resetDic[condition.Type()].AddUnique(&condition, &QuestCondition::ResetCondition);
}

void QuestManager_Template::_RemoveConditionFromEvents(QuestCondition& condition) {
    dic[condition.Type()].RemoveAll(&condition);
    resetDic[condition.Type()].RemoveAll(&condition);
}

void QuestManager_Template::_AddListenersToCondition(QuestCondition& condition) {
    if (const auto flow = GameFlow_Template::i()) {
        constexpr auto reset = &QuestCondition::ResetCondition;
        if (condition.isConditionResetOnSessionFinish) flow->OnBeforeSessionFinish.Add(&condition, reset);
        if (condition.isConditionResetOnSessionStart) flow->OnStartSession.Add(&condition, reset);
    }
    AddAutoCheck_Condition(condition);
    // Added before the quest's listener below, so the manager announces the condition before the
    // quest checks itself.
    condition.OnConditionCompleted.AddUnique(this, &QuestManager_Template::ConditionCompleted_Listener);
    if (condition.isConditionRevalidable) {
        condition.OnConditionDecompleted.AddUnique(this, &QuestManager_Template::ConditionDeCompleted_Listener);
    }

    Quest* quest = condition.MyQuest().Get();
    // A condition without a quest keeps the manager's listeners and its automatic checks; only the
    // link to the quest is left out.
    if (!quest) return Trace::LogError("ERROR");
    if (condition.isConditionRevalidable) condition.OnConditionDecompleted.AddUnique(quest, &Quest::ValidateQuest);
    condition.OnConditionCompleted.AddUnique(quest, &Quest::ValidateQuest);
}

void QuestManager_Template::_RemoveListenersFromCondition(QuestCondition& condition) {
    if (const auto flow = GameFlow_Template::i()) {
        flow->OnBeforeSessionFinish.RemoveAll(&condition);
        flow->OnStartSession.RemoveAll(&condition);
    }
    RemoveAutoCheck_Condition(condition);
    // Both events are cleared whatever the flags say, so this also works for a condition that
    // never listened to decompletion.
    for (auto* event : {&condition.OnConditionCompleted, &condition.OnConditionDecompleted}) {
        event->RemoveAll(this);
        if (const Quest* quest = condition.MyQuest().Get()) event->RemoveAll(quest);
    }
}

void QuestManager_Template::_RemoveListenersFromAllRevalidableConditionsInQuest(Quest& quest) {
    for (const auto& condition : quest.Conditions()) {
        // The others take themselves off in ConditionCompleted_Listener. Revalidable ones stay
        // subscribed after completing, so they have to be removed here.
        if (!condition->isConditionRevalidable) continue;
        _RemoveConditionFromEvents(*condition);
        _RemoveListenersFromCondition(*condition);
        condition->NullOnConditionCompleted();
        condition->NullOnConditionDeCompleted();
    }
}

// The quest's own check comes after this listener in the raise that is under way, so it still runs.
void QuestManager_Template::ConditionCompleted_Listener(QuestCondition& condition) {
    // A condition that cannot be undone is finished and leaves all events. A revalidable one must
    // stay, or a later check could not decomplete it.
    if (!condition.isConditionRevalidable) {
        _RemoveConditionFromEvents(condition);
        _RemoveListenersFromCondition(condition);
        condition.NullOnConditionCompleted();
    }
    // Raised after the removal, so listeners find a finished condition already out of the events
    // and check lists.
    OnConditionCompleted.Raise(condition);
}

void QuestManager_Template::ConditionDeCompleted_Listener(QuestCondition& condition) {
    if (condition.isConditionRevalidable) OnConditionDecompleted.Raise(condition);
}

// Automatic checks.

std::array<QuestManager_Template::AutoCheck, 5> QuestManager_Template::AutoChecks() {
    using Flow = GameFlow_Template;
    using Manager = QuestManager_Template;
    // Each row joins a flow event, the flag that opts a condition in, the list that holds it and
    // the handler. Subscribing, filling and removing all walk this table, so a new moment needs a
    // row here and a larger array size.
    return {{
        {&Flow::OnStartSession, &QuestCondition::isConditionValidateOnSessionStart,
         &Manager::ConditionValidateOnSessionStart, &Manager::FireConditionValidateOnSessionStart},
        {&Flow::OnBeforeSessionFinish, &QuestCondition::isConditionValidateOnBeforeSessionFinish,
         &Manager::ConditionValidateOnBeforeSessionFinish, &Manager::FireConditionValidateOnBeforeSessionFinish},
        {&Flow::OnAfterSessionFinish, &QuestCondition::isConditionValidateOnAfterSessionFinish,
         &Manager::ConditionValidateOnAfterSessionFinish, &Manager::FireConditionValidateOnAfterSessionFinish},
        {&Flow::OnMenuLevelsSceneLoaded, &QuestCondition::isConditionValidateOnMenuLevelsLoad,
         &Manager::ConditionValidateOnMenuLevels, &Manager::FireConditionValidateOnMenuLevels},
        {&Flow::OnMenuSceneLoaded, &QuestCondition::isConditionValidateOnMenuLoad, &Manager::ConditionValidateOnMenu,
         &Manager::FireConditionValidateOnMenu},
    }};
}

void QuestManager_Template::SubscribeMainAutoCheckMethods() {
    GameFlow_Template* flow = GameFlow_Template::i().Get();
    if (!flow) return;
    for (const AutoCheck& check : AutoChecks()) (flow->*check.moment).Add(this, check.fire);
}

void QuestManager_Template::UnSubscribeMainAutoCheckMethods() {
    GameFlow_Template* flow = GameFlow_Template::i().Get();
    if (!flow) return;
    // Removes the same pair of object and handler that was added, so other subscriptions of the
    // manager to these events remain.
    for (const AutoCheck& check : AutoChecks()) (flow->*check.moment).Remove(this, check.fire);
}

void QuestManager_Template::AddAutoCheckFullQuest(Quest& quest) {
    for (const auto& condition : quest.Conditions()) {
        if (!condition->isCompleted()) AddAutoCheck_Condition(*condition);
    }
}

void QuestManager_Template::AddAutoCheck_Condition(QuestCondition& condition) {
    for (const AutoCheck& check : AutoChecks()) {
        // The flags are independent: a condition with both the session start and the menu load
        // flag goes into two lists.
        if (condition.*check.flag) (this->*check.conditions).emplace_back(condition);
    }
}

void QuestManager_Template::RemoveAutoCheck_Condition(QuestCondition& condition) {
    // Takes the condition out of all five lists without looking at its flags, so a flag changed
    // since it was added leaves no entry behind.
    for (const AutoCheck& check : AutoChecks()) std::erase(this->*check.conditions, &condition);
}

void QuestManager_Template::RebuildAutoChecks() {
    for (const auto& quest : ActiveQuests()) AddAutoCheckFullQuest(*quest);
}

// Asks once per kind, not per condition: entries of kinds LEVELS, TILE and LEVELS lead to two
// calls. Each call reaches all subscribed conditions of that kind, including those without the
// flag for this moment.
void QuestManager_Template::FireAutoCheck(const ConditionList& conditions) {
    // Validating changes the list, so its kinds are taken first.
    std::vector<std::string> kinds;
    for (const auto& condition : conditions) {
        // An entry whose condition has gone is passed over.
        if (condition && std::ranges::count(kinds, condition->Type()) == 0) kinds.push_back(condition->Type());
    }
    for (const std::string& kind : kinds) ValidateAllConditions(kind);
}

}  // namespace corvel
