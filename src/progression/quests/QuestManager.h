#pragma once

#include "core/bootstrap/VortanInitializer.h"
#include "game/game_flow/ports/QuestsPort.h"
#include "progression/quests/QuestManager_Template.h"

namespace corvel {

/// This game's quests: what each kind of condition is told, and payment in coins. `i()` is empty until the module has
/// started.
class QuestManager : public QuestManager_Template, public QuestsPort {
public:
    using QuestManager_Template::OnQuestCompleted;

    std::string LevelsQuest() const override { return "LEVELSQUEST"; }
    ParameterProvider GetParametersOfType(const std::string& type) const override;
    bool isANYQuestReadyToCollect() const override;
    void ValidateAllConditions(const std::string& type) override { QuestManager_Template::ValidateAllConditions(type); }

    // What each kind is told.

    static ValidateParameters LevelsParameters();
    static ValidateParameters PageParameters();
    static ValidateParameters PlayParameters();
    static ValidateParameters RushParameters();

    // These kinds are validated only when their deed has just been done.

    static ValidateParameters HintParameters() { return {.ParameterBool1 = true}; }
    static ValidateParameters FlashParameters() { return {.ParameterBool1 = true}; }
    static ValidateParameters SuperFlashParameters() { return {.ParameterBool1 = true}; }
    static ValidateParameters HiddenParameters() { return {.ParameterBool1 = true}; }
    static ValidateParameters ShareParameters() { return {.ParameterBool1 = true}; }
    static ValidateParameters ShopParameters() { return {.ParameterBool1 = true}; }

    // For the kinds that the quest table cannot name.

    static ValidateParameters StarsParameters();
    static ValidateParameters MoneyParameters();

protected:
    void QuestCollected(Quest& quest) override;
    void OnCreate() override;
};

class QuestInitialize : public VortanInitializer {
public:
    QuestInitialize();
    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
