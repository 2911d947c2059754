/*
 * Fills the quest popup and lets the player collect from it. Each rebuild reads QuestManager's
 * lists, sorts them into the groups to collect, active and collected, and lays out rows taken from
 * a pool, so nothing here remembers the state a quest was in. A click on a row to collect hands
 * its quest to QuestManager and rebuilds the list. The flag clickable joins animations and input:
 * it is set when the entrance ends and cleared when closing starts, and clicks count only in
 * between.
 */
#include "progression/quests/QuestUIManager.h"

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
        // Inserting at the upper bound puts a quest behind those of the same id: ids 3, 1, 3
        // become 1, 3, 3, with the earlier 3 still first.
        if (belongs(*quest)) group.insert(std::ranges::upper_bound(group, quest->ID(), {}, &Quest::ID), quest);
    }
    return group;
}

QuestSlateState CalculaQuestSlateState(const Quest& quest) {
    if (!quest.isCompleted()) return QuestSlateState::Active;
    return quest.isCollected() ? QuestSlateState::Completed : QuestSlateState::ReadyToCollect;
}

/// The condition whose numbers a row shows, or null.
const QuestCondition* ShownCondition(Quest& quest) {
    // A levels quest gets no numbers at all. The manager is used without a check, so rows may be
    // made only after Initialize has found one.
    if (quest.Conditions().empty() || QuestManager::i()->isLevelsQuest(quest)) return nullptr;
    return quest.Conditions().front().get();
}

std::string DameMaximo(Quest& quest) {
    const QuestCondition* condition = ShownCondition(quest);
    return condition ? std::to_string(condition->GetIntMax()) : "";
}

std::string DameCurrent(Quest& quest) {
    const QuestCondition* condition = ShownCondition(quest);
    return condition && condition->isConditionHasProgress ? std::to_string(condition->GetIntCurrent()) : "";
}

}  // namespace

void QuestUIManager::InitializePopUp(const PopUpAdvanceConfig* /*config*/) {
    QuestManager::LastQuestButtonClickedByPlayer = nullptr;
    // A popup that is open already does not enter again, and would never become clickable.
    if (!clickable) AnimPanel->StartEnterAnimation(Bind(this, [this] { clickable = true; }));
    Initialize();
}

void QuestUIManager::ClosePopUp() {
    // Reading the flag and clearing it in one step lets a second call, or one during the entrance,
    // do nothing.
    if (std::exchange(clickable, false)) AnimPanel->StartExitAnimation(Bind(this, &QuestUIManager::Hide));
}

void QuestUIManager::Initialize() {
    const auto manager = QuestManager::i();
    if (!manager) return;
    const QuestList& completed = QuestManager::CompletedQuest();
    const QuestList ready = ByID(completed, [](const Quest& quest) { return !quest.isCollected(); });
    const QuestList active = ByID(QuestManager::ActiveQuests(), [](const Quest&) { return true; });
    const QuestList collected =
        ByID(completed, [&](const Quest& quest) { return quest.isCollected() && !manager->isLevelsQuest(quest); });

    // The old rows must be switched off first, or the pool would count them as taken and new ones
    // would be added beside them.
    QuitarTodosLosQuestSlates();
    Separador1->SetActive(false);
    Separador2->SetActive(false);
    InstanciarDesdeLista(ready);
    if (!ready.empty() && !active.empty()) InstanciarSeparador(*Separador1);
    InstanciarDesdeLista(active);
    // With 2 quests to collect, none active and 3 collected, only this separator appears, between
    // the two groups that exist.
    if (!collected.empty() && (!ready.empty() || !active.empty())) InstanciarSeparador(*Separador2);
    InstanciarDesdeLista(collected);

    GoTop();
    After(EndOfFrame(), Bind(this, &QuestUIManager::GoTop));
}

void QuestUIManager::GoTop() {
    ScrollView->SetVerticalNormalizedPosition(1);
}

Color QuestUIManager::GetColorByState(QuestSlateState state) const {
    switch (state) {
        case QuestSlateState::Completed: return QuestCompletedColor;
        case QuestSlateState::ReadyToCollect: return QuestToCollectColor;
        default: return QuestActiveColor;
    }
}

QuestSlate& QuestUIManager::DameUnQuestSlateLibre() {
    const auto free = std::ranges::find_if(Pool, [](const auto& slate) { return !slate->GetNode().IsActive(); });
    QuestSlate& slate = free != Pool.end() ? **free : *Pool.emplace_back(Instantiate(OriginalSlate, *ContentToSpawnIn));
    // Switched on at once, so that the next search does not hand out the same row.
    slate.GetNode().SetActive(true);
    return slate;
}

void QuestUIManager::QuitarTodosLosQuestSlates() {
    for (const auto& slate : Pool) {
        if (!slate) continue;
        slate->NullOnClik();
        slate->GetNode().SetActive(false);
    }
}

void QuestUIManager::InstanciarSeparador(Node& separador) const {
    if (!UseSeparators) return;
    separador.SetActive(true);
    separador.MoveToFront();
}

void QuestUIManager::InstanciarDesdeLista(const QuestList& list) {
    for (const auto& quest : list) {
        QuestSlate& slate = DameUnQuestSlateLibre();
        slate.GetNode().SetName("Quest" + std::to_string(quest->ID()));
        slate.GetNode().MoveToFront();
        const QuestSlateState state = CalculaQuestSlateState(*quest);
        slate.Initialize(quest, ScrollView, state, DameMaximo(*quest), DameCurrent(*quest));
        if (state == QuestSlateState::ReadyToCollect) {
            slate.OnClick.Add(this, &QuestUIManager::OnQuestSlateClickListener);
        }
    }
}

void QuestUIManager::OnQuestSlateClickListener(Quest& quest, QuestSlate& slate) {
    if (!clickable) return;
    QuestManager::LastQuestButtonClickedByPlayer = slate.GetNode();
    // Dropped before the quest is collected, so that this row cannot collect it a second time.
    slate.OnClick.RemoveAll(this);
    QuestManager::CollectThisQuest(quest);
    Initialize();
}

}  // namespace corvel
