/*
 * Drives the quest popup from opening to closing: the entrance, the list, the clicks and the exit.
 * Initialize is the centre of it and can run repeatedly, since it returns each row to Pool before
 * it fills the list anew; opening the popup and collecting a quest both go through it. Rows are
 * switched off rather than destroyed, and an inactive node is what marks a row as free. OnDisable
 * returns the rows as well.
 */
#include "progression/quests/QuestUIManager_Template.h"

#include <algorithm>

#include "engine/widgets/ScrollView.h"
#include "progression/quests/QuestManager.h"
#include "ui/widgets/Template_Animation_UIPanel.h"

namespace corvel {
namespace {

/// The quests that belong, by id. Those of one id keep their order.
template <class Test>
QuestList ByID(const QuestList& quests, Test belongs) {
    QuestList group;
    for (const auto& quest : quests) {
        if (belongs(*quest)) group.insert(std::ranges::upper_bound(group, quest->ID(), {}, &Quest::ID), quest);
    }
    return group;
}

// Collected counts only for a completed quest; one that is not completed is active whatever its
// other flag says.
QuestSlateState CalculaQuestSlateState(const Quest& quest) {
    if (!quest.isCompleted()) return QuestSlateState::Active;
    return quest.isCollected() ? QuestSlateState::Completed : QuestSlateState::ReadyToCollect;
}

/// The condition whose numbers a row shows, or null.
const QuestCondition* ShownCondition(Quest& quest) {
    if (quest.Conditions().empty() || QuestManager::i()->isLevelsQuest(quest)) return nullptr;
    return quest.Conditions().front().get();
}

std::string DameMaximo(Quest& quest) {
    const QuestCondition* condition = ShownCondition(quest);
    return condition ? std::to_string(condition->GetIntMax()) : "";
}

std::string DameCurrent(Quest& quest) {
    const QuestCondition* condition = ShownCondition(quest);
    // A condition without progress gives an empty string here, although DameMaximo still gives its
    // maximum.
    return condition && condition->isConditionHasProgress ? std::to_string(condition->GetIntCurrent()) : "";
}

}  // namespace

void QuestUIManager_Template::InitializePopUp(const PopUpAdvanceConfig* /*config*/) {
    QuestManager::LastQuestButtonClickedByPlayer = nullptr;
    // A popup that is open already does not enter again, and would never become clickable.
    if (!clickable) AnimPanel->StartEnterAnimation(Bind(this, [this] { clickable = true; }));
    Initialize();
}

void QuestUIManager_Template::BackToMenuScene() {
    // The popup is hidden only when the exit animation has ended. Until the entrance is over the
    // flag is still false, and the call is ignored.
    if (std::exchange(clickable, false)) AnimPanel->StartExitAnimation(Bind(this, &QuestUIManager_Template::Hide));
}

void QuestUIManager_Template::Initialize() {
    const auto manager = QuestManager::i();
    if (!manager) return;
    const QuestList& completed = QuestManager::CompletedQuest();
    const QuestList ready = ByID(completed, [](const Quest& quest) { return !quest.isCollected(); });
    const QuestList active = ByID(QuestManager::ActiveQuests(), [](const Quest&) { return true; });
    // Levels quests are dropped only from this group; one that is active or waits to be collected
    // still gets a row.
    const QuestList collected =
        ByID(completed, [&](const Quest& quest) { return quest.isCollected() && !manager->isLevelsQuest(quest); });

    QuitarTodosLosQuestSlates();
    Separador1->SetActive(false);
    Separador2->SetActive(false);
    // The list takes its order from these calls, because each row and separator is moved to the
    // front as it is placed.
    InstanciarDesdeLista(ready);
    if (!ready.empty() && !active.empty()) InstanciarSeparador(*Separador1);
    InstanciarDesdeLista(active);
    if (!collected.empty() && (!ready.empty() || !active.empty())) InstanciarSeparador(*Separador2);
    InstanciarDesdeLista(collected);

    Start(WaitForGoTop());
}

Task QuestUIManager_Template::WaitForGoTop() {
    ScrollView->SetVerticalNormalizedPosition(1);
    // The new rows have been laid out by then.
    co_await EndOfFrame();
    ScrollView->SetVerticalNormalizedPosition(1);
}

Color QuestUIManager_Template::GetColorByState(QuestSlateState state) const {
    switch (state) {
        case QuestSlateState::Completed: return QuestCompletedColor;
        case QuestSlateState::ReadyToCollect: return QuestToCollectColor;
        default: return QuestActiveColor;
    }
}

QuestSlate& QuestUIManager_Template::DameUnQuestSlateLibre() {
    const auto free = std::ranges::find_if(Pool, [](const auto& slate) { return !slate->GetNode().IsActive(); });
    // A new row is made only when none is free, so the pool grows to the largest list shown so far
    // and then stays.
    QuestSlate& slate = free != Pool.end() ? **free : CreaUnNuevoSlate();
    slate.GetNode().SetActive(true);
    return slate;
}

QuestSlate& QuestUIManager_Template::CreaUnNuevoSlate() {
    return *Pool.emplace_back(Instantiate(OriginalSlate, *ContentToSpawnIn));
}

void QuestUIManager_Template::QuitarQuestSlate(QuestSlate& slate) {
    // The row may serve another quest next, which must not inherit this one's click.
    slate.NullOnClik();
    slate.GetNode().SetActive(false);
}

void QuestUIManager_Template::QuitarTodosLosQuestSlates() {
    for (const auto& slate : Pool) {
        if (slate) QuitarQuestSlate(*slate);
    }
}

void QuestUIManager_Template::InstanciarSeparador(Node& separador) const {
    if (!UseSeparators) return;
    separador.SetActive(true);
    separador.MoveToFront();
}

void QuestUIManager_Template::InstanciarDesdeLista(const QuestList& list) {
    for (const auto& quest : list) {
        QuestSlate& slate = DameUnQuestSlateLibre();
        slate.GetNode().SetName("Quest" + std::to_string(quest->ID()));
        slate.GetNode().MoveToFront();
        const QuestSlateState state = CalculaQuestSlateState(*quest);
        slate.Initialize(quest, ScrollView, state, DameMaximo(*quest), DameCurrent(*quest));
        // Rows of active and collected quests get no listener, so a click on them collects
        // nothing.
        if (state == QuestSlateState::ReadyToCollect) {
            slate.OnClick.Add(this, &QuestUIManager_Template::OnQuestSlateClickListener);
        }
    }
}

void QuestUIManager_Template::OnQuestSlateClickListener(Quest& quest, QuestSlate& slate) {
    if (!clickable) return;
    // Set before the collecting starts, so that whatever runs during it can already find the
    // clicked row.
    QuestManager::LastQuestButtonClickedByPlayer = slate.GetNode();
    slate.OnClick.RemoveAll(this);
    QuestManager::CollectThisQuest(quest);
    Initialize();
}

}  // namespace corvel
