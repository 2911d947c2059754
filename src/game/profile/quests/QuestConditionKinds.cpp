/*
 * Gives each kind of condition its test, run through `QuestCondition::Validate`. Most keep a
 * progress number, either added to with each test or overwritten by a total from the parameters,
 * and compare it with `Parameter1`. The progress is saved beside the common members, so a goal can
 * span several sessions.
 */
#include "game/profile/quests/QuestConditionKinds.h"

#include "engine/json/DateForm.h"
#include "engine/json/Members.h"
#include "game/profile/SavedCount.h"
#include "game/profile/quests/Quest.h"

namespace corvel {

void CountedQuestCondition::ResetCondition() {
    CurrentProgress = 0;
    completed = false;
}

void CountedQuestCondition::Describe(Members& m) {
    QuestCondition::Describe(m);
    m("CurrentProgress", CurrentProgress);
}

void CountedQuestCondition::OnAfterDeserialize() {
    CurrentProgress = SavedCount(CurrentProgress);
}

bool TalliedQuestCondition::Validate_Condition(const ValidateParameters& parameters) {
    // A validation without the flag adds nothing but still tells whether the earlier count
    // suffices.
    if (!parameters.ParameterBool1) return IsTargetReached();
    ++CurrentProgress;
    return ReachedOrProgressed();
}

bool TotalQuestCondition::Validate_Condition(const ValidateParameters& parameters) {
    // The parameter is a running total, so it replaces the count instead of adding to it.
    CurrentProgress = parameters.ParameterInt1;
    return IsTargetReached();
}

bool QuestCondition_Levels::Validate_Condition(const ValidateParameters& parameters) {
    if (!parameters.ParameterBool1) return false;
    CurrentProgress = parameters.ParameterInt1;
    return ReachedOrProgressed();
}

bool QuestCondition_Tile::Validate_Condition(const ValidateParameters& parameters) {
    CurrentProgress = parameters.ParameterInt1;
    // The level's id is stored even without a win, but only a win can meet the goal.
    return IsTargetReached() && parameters.ParameterBool1;
}

bool QuestCondition_Hint::Validate_Condition(const ValidateParameters& /*parameters*/) {
    ++CurrentProgress;
    return IsTargetReached();
}

bool QuestCondition_Play::Validate_Condition(const ValidateParameters& /*parameters*/) {
    const int today = DateTime::Now().DayOfYear();
    // With a target of 3, progress 1 and last day 41, day 42 makes it 2 and stores 42; more visits
    // on day 42 add nothing. The days need not follow one another.
    if (today != LastDayOfTheYearPlayed) ++CurrentProgress;
    if (!IsTargetReached()) LastDayOfTheYearPlayed = today;
    return ReachedOrProgressed();
}

void QuestCondition_Play::Describe(Members& m) {
    CountedQuestCondition::Describe(m);
    m("LastDayOfTheYearPlayed", LastDayOfTheYearPlayed);
}

QuestCondition_Rush::QuestCondition_Rush() {
    isConditionValidateOnBeforeSessionFinish = true;
    isConditionHasProgress = true;
    isConditionHasInterface = true;
}

// The delegated constructor sets the flags, which `SET_QuestCondition` does not carry over.
QuestCondition_Rush::QuestCondition_Rush(const QuestCondition_Rush& other) : QuestCondition_Rush() {
    SET_QuestCondition(other.ID(), other.UniqueID(), other.Type(), other.MyQuest(), other.Title_Key(), other.Desc_Key(),
                       other.Parameter1(), other.Parameter2());
    completed = other.completed;
    HoraDeNivelesPasados = other.HoraDeNivelesPasados;
}

void QuestCondition_Rush::ResetCondition() {
    HoraDeNivelesPasados.clear();
    completed = false;
}

bool QuestCondition_Rush::Validate_Condition(const ValidateParameters& parameters) {
    if (!parameters.ParameterBool1) return false;
    const DateTime now = DateTime::Now();
    // Old wins go before the new one is added, so the list's size is the count within one day. At
    // 10:00 a win from 10:00 yesterday is dropped and one from 10:01 stays.
    std::erase_if(HoraDeNivelesPasados, [now](DateTime win) { return win <= now.AddDays(-1); });
    HoraDeNivelesPasados.push_back(now);
    return ReachedOrProgressed();
}

void QuestCondition_Rush::Describe(Members& m) {
    QuestCondition::Describe(m);
    m("_horasLong", HoraDeNivelesPasados);
}

bool QuestCondition_KillEnemies::Validate_Condition(const ValidateParameters& parameters) {
    CurrentProgress += parameters.ParameterInt1;
    // A validation that adds nothing raises no progress signal.
    return parameters.ParameterInt1 > 0 ? ReachedOrProgressed() : IsTargetReached();
}

QuestCondition_HasSwordEquipped::QuestCondition_HasSwordEquipped() {
    isConditionHidden = true;
    // As a priority condition that is not required, it holds back the quest's other conditions
    // without itself being needed for completion. Being revalidable, it can close that gate again.
    isConditionHasPriority = true;
    isConditionRevalidable = true;
    isConditionNotRequiredCondition = true;
}

}  // namespace corvel
