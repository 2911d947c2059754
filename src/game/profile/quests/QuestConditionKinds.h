#pragma once

#include <vector>

#include "game/profile/quests/QuestCondition.h"
#include "platform/DateTime.h"

namespace corvel {

/// Base of the kinds that keep a count.
class CountedQuestCondition : public QuestCondition {
public:
    int CurrentProgress = 0;

    int GetIntCurrent() const override { return CurrentProgress; }
    void ResetCondition() override;

    void Describe(Members& m);
    void OnAfterDeserialize();

protected:
    CountedQuestCondition() { isConditionHasProgress = true; }
};

/// Base of the kinds that count each validation whose `ParameterBool1` is set.
class TalliedQuestCondition : public CountedQuestCondition {
protected:
    TalliedQuestCondition() { isConditionDontValidateOnAddQuest = true; }
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

/// Base of the kinds that are met when `ParameterBool1` is set.
class FlagQuestCondition : public QuestCondition {
protected:
    bool Validate_Condition(const ValidateParameters& parameters) override { return parameters.ParameterBool1; }
};

/// Base of the kinds that compare `ParameterInt1` with the target when the map opens.
class TotalQuestCondition : public CountedQuestCondition {
public:
    void ResetCondition() override { completed = false; }

protected:
    TotalQuestCondition() { isConditionValidateOnMenuLevelsLoad = true; }
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

class QuestCondition_Flash : public TalliedQuestCondition {};
class QuestCondition_SuperFlash : public TalliedQuestCondition {};
class QuestCondition_Hidden : public TalliedQuestCondition {};
class QuestCondition_Share : public FlagQuestCondition {};
class QuestCondition_Shop : public FlagQuestCondition {};

/// Win a number of levels, which `ParameterInt1` gives.
class QuestCondition_Levels : public CountedQuestCondition {
public:
    QuestCondition_Levels() { isConditionValidateOnSessionStart = true; }

protected:
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

/// Win (`ParameterBool1`) a level whose id (`ParameterInt1`) is at least the target.
class QuestCondition_Tile : public CountedQuestCondition {
public:
    QuestCondition_Tile() { isConditionValidateOnBeforeSessionFinish = true; }
    void ResetCondition() override { completed = false; }

protected:
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

/// Counts every validation.
class QuestCondition_Hint : public CountedQuestCondition {
protected:
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

/// Play on a number of days.
class QuestCondition_Play : public CountedQuestCondition {
public:
    int LastDayOfTheYearPlayed = -1;

    QuestCondition_Play() { isConditionValidateOnMenuLoad = true; }
    void Describe(Members& m);

protected:
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

/// Win (`ParameterBool1`) a number of levels within a day.
class QuestCondition_Rush : public QuestCondition {
public:
    /// The local times of the wins that still count.
    std::vector<DateTime> HoraDeNivelesPasados;

    QuestCondition_Rush();
    /// The copy has the kind's own flags, and no listeners.
    QuestCondition_Rush(const QuestCondition_Rush& other);
    QuestCondition_Rush& operator=(const QuestCondition_Rush&) = delete;

    int GetIntCurrent() const override { return static_cast<int>(HoraDeNivelesPasados.size()); }
    void ResetCondition() override;

    void Describe(Members& m);

protected:
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

// No type in the quest table names the kinds below, and the profile has no list for them.

class QuestCondition_Stars : public TotalQuestCondition {};
class QuestCondition_Money : public TotalQuestCondition {};

/// Adds up `ParameterInt1`.
class QuestCondition_KillEnemies : public CountedQuestCondition {
public:
    QuestCondition_KillEnemies() { isConditionDontValidateOnAddQuest = true; }
    void ResetCondition() override { CurrentProgress = 0; }

protected:
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

class QuestCondition_HasSwordEquipped : public FlagQuestCondition {
public:
    QuestCondition_HasSwordEquipped();
};

}  // namespace corvel
