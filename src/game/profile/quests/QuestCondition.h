#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"

namespace corvel {

class Members;
class Quest;

/// What the quest manager tells a condition of the game when it validates it.
struct ValidateParameters {
    int ParameterInt1 = 0;
    int ParameterInt2 = 0;
    int ParameterInt3 = 0;
    float ParameterFloat1 = 0;
    float ParameterFloat2 = 0;
    float ParameterFloat3 = 0;
    bool ParameterBool1 = false;
    bool ParameterBool2 = false;
    bool ParaemterBool3 = false;
    std::string ParameterString1;
    std::string ParameterString2;
    std::string ParameterString3;
};

/// One goal of a quest. Each kind sets its flags in its constructor; a loaded condition has those that were saved.
class QuestCondition_Template : public Object {
public:
    /// The quest can be completed without it.
    bool isConditionNotRequiredCondition = false;
    bool isConditionResetOnSessionStart = false;
    bool isConditionResetOnSessionFinish = false;
    bool isConditionValidateOnSessionStart = false;
    bool isConditionValidateOnBeforeSessionFinish = false;
    bool isConditionValidateOnAfterSessionFinish = false;
    bool isConditionValidateOnMenuLevelsLoad = false;
    bool isConditionValidateOnMenuLoad = false;
    bool isConditionHidden = false;
    /// The quest's other conditions wait for it.
    bool isConditionHasPriority = false;
    bool isConditionDontValidateOnAddQuest = false;
    /// It is validated even when completed, and can lose its completion.
    bool isConditionRevalidable = false;
    bool isConditionHasProgress = false;
    /// A loaded quest replaces it by a fresh copy.
    bool isConditionHasInterface = false;

    int ID() const { return id; }
    /// That of its quest.
    const std::string& UniqueID() const { return uniqueID; }
    void SetUniqueID(std::string value) { uniqueID = std::move(value); }
    const std::string& Type() const { return type; }
    Ref<Quest> MyQuest() const { return myQuest; }
    void SetMyParentQuest(Ref<Quest> quest) { myQuest = quest; }
    const std::string& Title_Key() const { return titleKey; }
    const std::string& Desc_Key() const { return descKey; }
    /// The target.
    int Parameter1() const { return parameter1; }
    int Parameter2() const { return parameter2; }
    void Re_Set_Parameters(int first, int second);
    bool isCompleted() const { return completed; }

    void SET_QuestCondition(int conditionID, std::string questID, std::string kind, Ref<Quest> quest, std::string title,
                            std::string description, int first, int second);
    virtual void ResetCondition() { completed = false; }

    void Describe(Members& m);

protected:
    /// The kind's test, which also keeps its progress.
    virtual bool Validate_Condition(const ValidateParameters& parameters) = 0;

    bool completed = false;

private:
    int id = 0;
    std::string uniqueID;
    std::string type;
    Ref<Quest> myQuest;
    std::string titleKey;
    std::string descKey;
    int parameter1 = 0;
    int parameter2 = 0;
};

class QuestCondition : public QuestCondition_Template {
public:
    Signal<QuestCondition&> OnConditionCompleted;
    /// Raised by every test that is not met, also when it never was.
    Signal<QuestCondition&> OnConditionDecompleted;
    /// Raised when a test moves the progress without meeting the target.
    Signal<QuestCondition&> OnProgressChange;

    /// Does nothing while the condition is done for good, or waits for its quest's priority conditions.
    void Validate(const ValidateParameters& parameters);
    void ValidateNoEvent(const ValidateParameters& parameters);
    /// With the parameters that the quest manager has for its kind.
    void Validate_NoParameter();

    void NullOnConditionCompleted() { OnConditionCompleted.Clear(); }
    void NullOnConditionDeCompleted() { OnConditionDecompleted.Clear(); }
    void FireOnProgressChange() { OnProgressChange.Raise(*this); }

    virtual int GetIntCurrent() const { return 0; }
    int GetIntMax() const { return Parameter1(); }
    float GetFloatCurrent() const { return 0; }
    float GetFloatMax() const { return static_cast<float>(Parameter1()); }

protected:
    bool IsTargetReached() const { return GetIntCurrent() >= Parameter1(); }
    /// As `IsTargetReached`, and tells of the progress when it is not.
    bool ReachedOrProgressed();
};

}  // namespace corvel
