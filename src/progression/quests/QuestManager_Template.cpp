/*
 * Moves the player's quests from active to completed to collected, and steps along the map's path,
 * where one quest at a time is current. The lists live in the profile and are fetched anew on each
 * access. Initialize() rejoins loaded quests with their conditions and listeners, and AddQuest()
 * registers new ones. A completion arrives in QuestCompleted_Listener(), which files the quest and
 * either starts the next map quest or waits for collection; QuestCollectedListener() then pays it
 * and adds its follow-ups. One step can set off the next within the same call, so state is stored
 * before anything is validated.
 */
#include "progression/quests/QuestManager_Template.h"

#include <algorithm>

#include "core/util/Trace.h"
#include "engine/json/Members.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/ports/QuestsPort.h"
#include "game/profile/Profile.h"
#include "game/puzzle_tables/DBReader.h"
#include "ui/popups/PopUp.h"

namespace corvel {
namespace {

/// Without a profile, the quests go into a record that is never saved.
QuestProfile& Record() {
    static QuestProfile unsaved;
    // The reference returned belongs to whichever profile is current, so it is asked for again
    // rather than kept across a change of profile.
    const auto profile = Profile::instance();
    return profile ? profile->Quests : unsaved;
}

// While the quest popup is open the light is left as it is. As a free function it can be removed
// in OnDisable() by the same pointer that OnEnable() added.
void SwitchOnQuestLight(Quest& /*quest*/) {
    const auto profile = Profile::instance();
    if (profile && !PopUp::IsAdvancedPopUpActive(PopUp::QUEST_ADV_POPUP)) profile->QuestLightActive = true;
}

/// Takes an active quest out of its list. The quest on the map's path stays where it is.
std::shared_ptr<Quest> TakeOut(const Quest& quest) {
    QuestList& active = Record().ActiveQuestList();
    // Matches by address and not by id, since each read of the quest table builds a new object.
    // The result is null for a quest that is neither listed nor current.
    const auto found = std::ranges::find(active, &quest, &std::shared_ptr<Quest>::get);
    if (found == active.end()) {
        auto current = Record().CurrentLevelsQuest();
        return current.get() == &quest ? current : nullptr;
    }
    // The owner is moved out before the erase, which destroys the list's entry and could take the
    // quest with it.
    auto taken = std::move(*found);
    active.erase(found);
    return taken;
}

}  // namespace

void QuestSettings::Describe(Members& m) {
    m("FirstLevelsMenuQuestID", FirstLevelsMenuQuestID);
}

void QuestManager_Template::OnCreate() {
    SingletonNonPersistant::OnCreate();
    if (IsInstance()) QuestSource::Install(*this);
    SubscribeMainAutoCheckMethods();
}

void QuestManager_Template::OnEnable() {
    OnQuestCompleted.Add(SwitchOnQuestLight);
}

void QuestManager_Template::OnDisable() {
    OnQuestCompleted.Remove(SwitchOnQuestLight);
    UnSubscribeMainAutoCheckMethods();
}

void QuestManager_Template::Initialize(const std::shared_ptr<QuestSettings>& mySettings) {
    // Null settings fall back to the defaults, where the map's path starts at quest 1.
    settings = mySettings ? *mySettings : QuestSettings();
    // The conditions are rejoined first, because ResolveEventsDictionary() registers them at the
    // end and a freshly loaded quest has none.
    FixQuestReference_AllActiveQuests();
    FixQuestReference_AllCompletedQuests();
    FixQuestReference_CurrentLevelsQuest();
    FixQuestReference_AllCollectableQuests();
    FixInterfaceOnList(ActiveQuests());
    FixInterfaceOnList(CompletedQuest());
    if (const auto current = CurrentLevelsQuests()) Record().FixInterfaceQuest(*current);
    ResolveEventsDictionary();
}

void QuestManager_Template::FixQuestReference_AllActiveQuests() {
    for (const auto& quest : ActiveQuests()) QuestProfile::FixQuestReferences(*quest);
}

void QuestManager_Template::FixQuestReference_AllCompletedQuests() {
    for (const auto& quest : CompletedQuest()) QuestProfile::FixQuestReferences(*quest);
}

void QuestManager_Template::FixQuestReference_CurrentLevelsQuest() {
    if (const auto current = CurrentLevelsQuests()) QuestProfile::FixQuestReferences(*current);
}

void QuestManager_Template::FixQuestReference_AllCollectableQuests() {
    for (const auto& quest : CompletedQuest()) FixQuestReferencesCollectableQuest(*quest);
}

void QuestManager_Template::FixQuestReferencesCollectableQuest(Quest& quest) {
    // Without its listener, a quest completed before the save was loaded would pay nothing and add
    // no follow-ups when collected.
    if (quest.isCompleted() && !quest.isCollected()) _AddQuestCollectedListener(quest);
}

void QuestManager_Template::FixInterfaceOnList(const QuestList& list) {
    for (const auto& quest : list) Record().FixInterfaceQuest(*quest);
}

void QuestManager_Template::ResolveEventsDictionary() {
    // Emptied first, so that a second Initialize() leaves no conditions of the previous profile
    // registered.
    dic.clear();
    resetDic.clear();
    for (const auto& quest : ActiveQuests()) _AddFullQuestToEventsAndListeners(*quest);
    if (const auto current = CurrentLevelsQuests()) _AddFullQuestToEventsAndListeners(*current);
}

QuestList& QuestManager_Template::ActiveQuests() {
    return Record().ActiveQuestList();
}

void QuestManager_Template::SetActiveQuests(QuestList quests) {
    Record().SetActiveQuestList(std::move(quests));
}

QuestList& QuestManager_Template::CompletedQuest() {
    return Record().CompletedQuestList();
}

void QuestManager_Template::SetCompletedQuest(QuestList quests) {
    Record().SetCompletedQuestList(std::move(quests));
}

std::shared_ptr<Quest> QuestManager_Template::CurrentLevelsQuests() {
    return Record().CurrentLevelsQuest();
}

void QuestManager_Template::SetCurrentLevelsQuests(std::shared_ptr<Quest> quest) {
    Record().SetCurrentLevelsQuest(std::move(quest));
}

bool QuestManager_Template::UseMapQuestsSystem() {
    const auto flow = GameFlow_Template::i();
    return flow && flow->GB_UseMapQuests();
}

std::shared_ptr<Quest> QuestManager_Template::GetQuestFromBBDD(int ID) {
    return DBReader::GetQuestByID(ID);
}

std::shared_ptr<Quest> QuestManager_Template::FirstLevelsMenuQuest() {
    // UseMapQuestsSystem() is also false when there is no game flow. Testing the flow separately
    // means the quest is withheld only if a flow exists and turns map quests off.
    if (GameFlow_Template::i() && !UseMapQuestsSystem()) return nullptr;
    return GetQuestFromBBDD(FirstLevelsMenuQuestID());
}

std::shared_ptr<Quest> QuestManager_Template::FindNextLevelsQuest(int previousTile) {
    return DBReader::GetNextLevelsQuest(previousTile);
}

QuestList QuestManager_Template::GenerateDefaultListOfQuest() {
    return DBReader::GetAllStartingNonLevelsMenuQuestList(LevelsQuest());
}

void QuestManager_Template::Reimport_ActiveQuests() {
    for (const auto& quest : ActiveQuests()) {
        const auto fresh = GetQuestFromBBDD(quest->ID());
        // A quest whose id the table does not have keeps its old numbers.
        if (!fresh) continue;
        const QuestConditionList& mine = quest->Conditions();
        const QuestConditionList& theirs = fresh->Conditions();
        // Conditions are paired by position. With 2 in the quest and 3 in the table, the first 2
        // are updated and the third is ignored.
        for (size_t i = 0; i < std::min(mine.size(), theirs.size()); ++i) {
            mine[i]->Re_Set_Parameters(theirs[i]->Parameter1(), theirs[i]->Parameter2());
        }
        quest->Re_SetReward(fresh->Reward());
    }
}

bool QuestManager_Template::AddQuest(const std::shared_ptr<Quest>& quest, bool DontValidate) {
    if (!quest) return false;
    if (isLevelsQuest(*quest)) {
        Trace::LogError(
            "QM: Una mision del tipo del Camino de niveles ha intentado se añadida\n No pasada, pero no tienes "
            "mision!, Recuerda que las misiones del camino de niveles no se añaden con 'AddQuest()'");
        return false;
    }
    // Listed before it is validated, because a quest that completes at once is looked up by
    // TakeOut(), and an unlisted one would be dropped there.
    ActiveQuests().push_back(quest);
    _AddFullQuestToEventsAndListeners(*quest);
    if (!DontValidate) _InternalValidateFullQuestOnAddQuest(*quest);
    // Absence from the active list means that validation completed the quest. False therefore
    // covers a null or refused quest as well as one that is still open.
    return std::ranges::count(ActiveQuests(), quest) == 0;
}

bool QuestManager_Template::AddQuest(int ID, bool DontValidate) {
    return AddQuest(GetQuestFromBBDD(ID), DontValidate);
}

void QuestManager_Template::_AddListenersToQuest(Quest& quest) {
    quest.OnQuestComplete.AddUnique(this, &QuestManager_Template::QuestCompleted_Listener);
}

void QuestManager_Template::_RemoveListenersFromQuest(Quest& quest) {
    quest.OnQuestComplete.Remove(this, &QuestManager_Template::QuestCompleted_Listener);
}

void QuestManager_Template::_AddQuestCollectedListener(Quest& quest) {
    quest.OnQuestCollected.AddUnique(this, &QuestManager_Template::QuestCollectedListener);
}

void QuestManager_Template::QuestCompleted_Listener(Quest& quest) {
    // A quest of a profile that has since been replaced is not this player's any more.
    const auto completed = TakeOut(quest);
    if (!completed) return;
    // Filed before any signal, so listeners already find it among the completed. The local pointer
    // keeps the quest alive to the end of this handler, whatever happens to the lists meanwhile.
    CompletedQuest().push_back(completed);

    _RemoveListenersFromQuest(quest);
    for (const auto& condition : quest.Conditions()) {
        _RemoveConditionFromEvents(*condition);
        _RemoveListenersFromCondition(*condition);
    }
    if (isLevelsQuest(quest)) {
        NextLevelsQuest();
        quest.ForceCollect();
    } else {
        _AddQuestCollectedListener(quest);
    }
    // If the next map quest B is already fulfilled, it completes inside NextLevelsQuest().
    // Listeners then hear of B before this quest A, although the completed list holds A before B.
    OnQuestCompleted.Raise(quest);
    QuestsPort::OnQuestCompleted.Raise(quest);
}

void QuestManager_Template::NextLevelsQuest() {
    const auto current = CurrentLevelsQuests();
    const auto next = current ? FindNextLevelsQuest(current->TileToPlaceAfter()) : nullptr;
    if (!next) return;
    // It has to be current before it is validated: completing at once leads back into
    // QuestCompleted_Listener(), where TakeOut() finds a map quest only as the current one.
    // Several fulfilled quests in a row are passed by this recursion.
    SetCurrentLevelsQuests(next);
    _AddFullQuestToEventsAndListeners(*next);
    ValidateFullQuest(*next);
}

void QuestManager_Template::ForceNextLevelsQuest(bool DiscardCurrentQuest) {
    const auto current = CurrentLevelsQuests();
    if (!current) return;
    // Skipping raises no completion signal here, and a discarded quest is not filed at all.
    if (!DiscardCurrentQuest) CompletedQuest().push_back(current);
    _RemoveListenersFromQuest(*current);
    for (const auto& condition : current->Conditions()) {
        _RemoveConditionFromEvents(*condition);
        condition->NullOnConditionCompleted();
    }
    // The quest being left is still current at this point, and its tile is what leads to the
    // successor.
    NextLevelsQuest();
}

// The follow-ups are added before the signal, so a listener of OnQuestCollected already sees them
// in the lists.
void QuestManager_Template::QuestCollectedListener(Quest& quest) {
    QuestCollected(quest);
    AddNextQuestType(quest);
    OnQuestCollected.Raise(quest);
}

void QuestManager_Template::AddNextQuestType(const Quest& quest) {
    // Each follow-up is validated as it is added, so one that is already fulfilled is filed as
    // completed within this call.
    for (const auto& next : DBReader::GetNextNonLevelsMenuQuestList(quest, LevelsQuest())) AddQuest(next, false);
}

}  // namespace corvel
