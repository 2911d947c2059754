/*
 * Holds what the kinds of condition share: their saved form and the path of a validation.
 * `Validate` first decides whether a test is due, then runs the kind's own `Validate_Condition`,
 * stores its answer and raises the matching signal. Kinds call back into `ReachedOrProgressed`
 * from their test to report progress.
 */
#include "game/profile/quests/QuestCondition.h"

#include "engine/json/Members.h"
#include "game/profile/quests/QuestSource.h"

namespace corvel {

void QuestCondition_Template::Re_Set_Parameters(int first, int second) {
    parameter1 = first;
    parameter2 = second;
}

void QuestCondition_Template::SET_QuestCondition(int conditionID, std::string questID, std::string kind,
                                                 Ref<Quest> quest, std::string title, std::string description,
                                                 int first, int second) {
    id = conditionID;
    uniqueID = std::move(questID);
    type = std::move(kind);
    myQuest = quest;
    titleKey = std::move(title);
    descKey = std::move(description);
    Re_Set_Parameters(first, second);
}

void QuestCondition_Template::Describe(Members& m) {
    // The texts are the keys in the save, so renaming one loses that value in existing saves. The
    // parent quest is not among them; `QuestProfile::FixQuestReferences` sets it again.
    m("isConditionNotRequiredCondition", isConditionNotRequiredCondition);
    m("isConditionResetOnSessionStart", isConditionResetOnSessionStart);
    m("isConditionResetOnSessionFinish", isConditionResetOnSessionFinish);
    m("isConditionValidateOnSessionStart", isConditionValidateOnSessionStart);
    m("isConditionValidateOnBeforeSessionFinish", isConditionValidateOnBeforeSessionFinish);
    m("isConditionValidateOnAfterSessionFinish", isConditionValidateOnAfterSessionFinish);
    m("isConditionValidateOnMenuLevelsLoad", isConditionValidateOnMenuLevelsLoad);
    m("isConditionValidateOnMenuLoad", isConditionValidateOnMenuLoad);
    m("isConditionHidden", isConditionHidden);
    m("isConditionHasPriority", isConditionHasPriority);
    m("isConditionDontValidateOnAddQuest", isConditionDontValidateOnAddQuest);
    m("isConditionRevalidable", isConditionRevalidable);
    m("isConditionHasProgress", isConditionHasProgress);
    m("isConditionHasInterface", isConditionHasInterface);
    m("_ID", id);
    m("_uniqueID", uniqueID);
    m("_Type", type);
    m("_Title_Key", titleKey);
    m("_Desc_Key", descKey);
    m("_Parameter1", parameter1);
    m("_Parameter2", parameter2);
    m("_isCompleted", completed);
}

void QuestCondition::Validate(const ValidateParameters& parameters) {
    if (completed && !isConditionRevalidable) return;
    // Priority conditions skip this check, or they would wait for themselves. A condition without
    // a quest has nothing to wait for.
    if (!isConditionHasPriority && MyQuest() && !MyQuest()->ArePriorityConditionsCompleted()) return;
    // A revalidable condition may go from true back to false here, and each passing test raises
    // the completed signal again.
    completed = Validate_Condition(parameters);
    (completed ? OnConditionCompleted : OnConditionDecompleted).Raise(*this);
}

void QuestCondition::ValidateNoEvent(const ValidateParameters& parameters) {
    // Completion is only ever gained here, and the quest's priority conditions are not consulted.
    if (!completed) completed = Validate_Condition(parameters);
}

void QuestCondition::Validate_NoParameter() {
    Validate(QuestSource::Current().ParametersFor(Type()));
}

bool QuestCondition::ReachedOrProgressed() {
    if (IsTargetReached()) return true;
    FireOnProgressChange();
    return false;
}

}  // namespace corvel
