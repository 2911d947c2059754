/*
 * Supplies the values that quest conditions are checked against, pays quest rewards as money and
 * starts the quest module. The base class asks GetParametersOfType for a provider by kind and
 * calls it when a check is made, so the values are those of that moment. Startup adds the manager,
 * loads its settings, initialises it and then reports ready.
 */
#include "progression/quests/QuestManager.h"

#include <algorithm>

#include "core/util/Trace.h"
#include "game/currency/CurrencyManager.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"

namespace corvel {
namespace {

// Counts distinct levels, so winning one level three times adds 1. Without a flow or profile the
// count is 0.
int LevelsWon() {
    const auto flow = GameFlow_Template::i();
    return flow && flow->Profile ? flow->Profile->GetHistory_DistinctLevelsCompleted(flow->GB_LevelWonThreshold()) : 0;
}

}  // namespace

QuestManager::ParameterProvider QuestManager::GetParametersOfType(const std::string& type) const {
    // Built once, on the first call. It holds functions, not values, so nothing here goes stale.
    static const std::map<std::string, ParameterProvider> providers{
        {"LEVELS", LevelsParameters},
        {"TILE", PageParameters},
        {"PLAY", PlayParameters},
        {"RUSH", RushParameters},
        {"HINT", HintParameters},
        {"FLASH", FlashParameters},
        {"SUPERFLASH", SuperFlashParameters},
        {"HIDDEN", HiddenParameters},
        {"SHARE", ShareParameters},
        {"SHOP", ShopParameters},
    };
    if (const auto found = providers.find(type); found != providers.end()) return found->second;
    Trace::LogError("QM: No encuentro el tipo de PARAMETRO!");
    // Callers test for this null and then skip the check or use default parameters.
    return nullptr;
}

ValidateParameters QuestManager::LevelsParameters() {
    return {.ParameterInt1 = LevelsWon(), .ParameterBool1 = true};
}

ValidateParameters QuestManager::PageParameters() {
    const auto flow = GameFlow_Template::i();
    const auto session = flow ? flow->CurrentSession : nullptr;
    // Outside a session the defaults are returned, and RushParameters takes its flag from them
    // too.
    if (!session) return {};
    return {.ParameterInt1 = session->Parameters().ID, .ParameterBool1 = session->PlayerWon()};
}

ValidateParameters QuestManager::RushParameters() {
    // Passes on the win flag but not the level's ID.
    return {.ParameterBool1 = PageParameters().ParameterBool1};
}

ValidateParameters QuestManager::PlayParameters() {
    return {};
}

ValidateParameters QuestManager::StarsParameters() {
    return {.ParameterInt1 = LevelsWon()};
}

ValidateParameters QuestManager::MoneyParameters() {
    const auto wallet = CurrencyManager::i();
    return {.ParameterInt1 = wallet ? wallet->GetCurrency(CurrencyManager::MONEY) : 0};
}

bool QuestManager::isANYQuestReadyToCollect() const {
    return std::ranges::any_of(CompletedQuest(),
                               [](const auto& quest) { return quest->isCompleted() && !quest->isCollected(); });
}

void QuestManager::QuestCollected(Quest& quest) {
    CurrencyAnimation animation{.Particles_Sound = "singlecoin", .AnimateCurrencyUI = true};
    // Without a clicked button there is no start point for particles, but the reward is still
    // paid.
    if (LastQuestButtonClickedByPlayer) {
        animation.AnimateParticles = true;
        animation.Particles_StartPoint = LastQuestButtonClickedByPlayer->WorldPosition();
    }
    CurrencyManager::i()->AddCurrency_UpdateUIAnimate(CurrencyManager::MONEY, quest.Reward(), animation);
}

void QuestManager::OnCreate() {
    QuestManager_Template::OnCreate();
    // Tested after the base OnCreate, so that only the singleton's own instance becomes the port.
    if (IsInstance()) QuestsPort::Install(*this);
}

QuestInitialize::QuestInitialize()
    : VortanInitializer({.vortanName = "Quests",
                         .scriptingSymbols = {"V_Q"},
                         .dependencies = {"Localization", "PopUps", "GameFlow: Data Load"}}) {}

void QuestInitialize::Initialize(const VortanInitParameters& parameters) {
    const Ref<QuestManager> manager = parameters.gameObject->Add<QuestManager>();
    parameters.LoadSettingsOrDefaults<QuestSettings>(
        QuestManager::prefsPathFromResources,
        [manager, ready = parameters.Callback](const std::shared_ptr<QuestSettings>& settings) {
            manager->Initialize(settings);
            Call(ready);
        });
}

}  // namespace corvel
