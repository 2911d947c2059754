/*
 * Keeps the player's quests together with their conditions, which are stored in one list per kind
 * and joined to a quest by unique id. `AddCondition` files a new condition, and
 * `GetMyListOfConditions` gathers a quest's own from all the lists. After loading, null entries
 * are dropped, and the fix methods restore the links from conditions to quests and swap in fresh
 * copies where a condition asks for it.
 */
#include "game/profile/quests/QuestProfile.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/profile/Profile.h"
#include "game/profile/quests/QuestSource.h"

namespace corvel {
namespace {

/// Calls `visit` with each kind's type and list, in the order in which a loaded quest gets its conditions.
template <class Record, class Visit>
void ForEachKind(Record& quests, Visit visit) {
    // A kind missing here is neither created, found for its quest, nor rid of nulls after a load.
    // `Describe` has its own list, which must hold the same kinds.
    visit("LEVELS", quests.list_levels);
    visit("TILE", quests.list_tile);
    visit("HINT", quests.list_hint);
    visit("SHARE", quests.list_share);
    visit("SHOP", quests.list_shop);
    visit("PLAY", quests.list_play);
    visit("RUSH", quests.list_rush);
    visit("FLASH", quests.list_flash);
    visit("SUPERFLASH", quests.list_superflash);
    visit("HIDDEN", quests.list_hidden);
}

}  // namespace

std::shared_ptr<Quest> QuestProfile_Template::CurrentLevelsQuest() {
    // A quest with the id 0 counts as none, as it does in the save.
    if (!currentLevelsQuest || currentLevelsQuest->ID() == 0) {
        currentLevelsQuest = QuestSource::Current().FirstLevelsMenuQuest();
    }
    return currentLevelsQuest;
}

QuestList& QuestProfile_Template::ActiveQuestList() {
    // The flag is tested, not emptiness, so a player who has finished every quest does not get the
    // starting ones again.
    if (!hasActiveQuestList) SetActiveQuestList(QuestSource::Current().GenerateDefaultListOfQuest());
    return activeQuests;
}

void QuestProfile_Template::SetActiveQuestList(QuestList quests) {
    activeQuests = std::move(quests);
    hasActiveQuestList = true;
}

std::shared_ptr<QuestCondition> QuestProfile::AddCondition(std::string_view type) {
    const auto profile = Profile::instance();
    // Without a live profile the condition is filed here and the list is lost on return; the
    // caller's pointer alone keeps the condition alive.
    QuestProfile unsaved;
    std::shared_ptr<QuestCondition> condition;
    ForEachKind(profile ? profile->Quests : unsaved, [&]<class Kind>(std::string_view name, KindList<Kind>& list) {
        if (name == type) condition = list.emplace_back(std::make_shared<Kind>());
    });
    return condition;
}

void QuestProfile::AddIfValid(const Quest& quest, const std::shared_ptr<QuestCondition>& condition,
                              QuestConditionList& result) {
    if (condition->UniqueID() == quest.UniqueID()) result.push_back(condition);
}

QuestConditionList QuestProfile::GetMyListOfConditions(const Quest& quest) const {
    QuestConditionList result;
    ForEachKind(*this, [&](std::string_view, const auto& list) {
        for (const auto& condition : list) AddIfValid(quest, condition, result);
    });
    return result;
}

std::shared_ptr<QuestCondition> QuestProfile::FixInterfaces(const std::shared_ptr<QuestCondition>& condition) {
    const auto rush = std::dynamic_pointer_cast<QuestCondition_Rush>(condition);
    if (!rush) return condition;
    const auto copy = std::make_shared<QuestCondition_Rush>(*rush);
    // Quest and profile must share one object: if the old one stayed in the list, progress made on
    // the copy would not be saved.
    std::ranges::replace(list_rush, rush, copy);
    return copy;
}

void QuestProfile::FixQuestReferences(Quest& quest) {
    for (const auto& condition : quest.Conditions()) condition->SetMyParentQuest(quest);
}

void QuestProfile::FixInterfaceQuest(Quest& quest) {
    QuestConditionList conditions;
    QuestConditionList replaced;
    for (const auto& condition : quest.Conditions()) {
        if (condition->isConditionHasInterface) {
            replaced.push_back(FixInterfaces(condition));
        } else {
            conditions.push_back(condition);
        }
    }
    // Conditions in the order levels, rush, flash become levels, flash, rush.
    conditions.insert(conditions.end(), replaced.begin(), replaced.end());
    quest.DefineQuestConditions(std::move(conditions));
}

std::string QuestProfile::GenerateUniqueID(const std::string& type, int id) {
    const std::string plain = type + std::to_string(id);
    // Type "A" and id 7 give "A7", or something like "A7512" if that is taken. Each retry starts
    // from the plain name, so the digits do not pile up.
    std::string candidate = plain;
    while (CheckUniqueID(candidate)) candidate = plain + std::to_string(Random::Between(1, 999));
    return candidate;
}

bool QuestProfile::CheckUniqueID(const std::string& uniqueID) {
    const auto profile = Profile::instance();
    // With no profile nothing is in use, so `GenerateUniqueID` returns the plain name.
    if (!profile) return false;
    const auto bearsIt = [&](const std::shared_ptr<Quest>& quest) { return quest && quest->UniqueID() == uniqueID; };
    const QuestProfile& quests = profile->Quests;
    // Reads the stored members directly, because `CurrentLevelsQuest` and `ActiveQuestList` could
    // fetch quests as a side effect of a mere check.
    return bearsIt(quests.currentLevelsQuest) || std::ranges::any_of(quests.activeQuests, bearsIt) ||
           std::ranges::any_of(quests.completedQuests, bearsIt);
}

void QuestProfile::Describe(Members& m) {
    // The file always holds a quest here: one with the id 0 stands for none.
    auto current = currentLevelsQuest ? currentLevelsQuest : std::make_shared<Quest>();
    m("_CurrentLevelsQuest", current);
    // Turns the placeholder back into null, since this method serves both loading and saving.
    currentLevelsQuest = current && current->ID() != 0 ? current : nullptr;

    m("_ActiveQuestList", activeQuests);
    m("_CompletedQuestList", completedQuests);
    m("list_flash", list_flash);
    m("list_share", list_share);
    m("list_hidden", list_hidden);
    m("list_hint", list_hint);
    m("list_levels", list_levels);
    m("list_play", list_play);
    m("list_superflash", list_superflash);
    m("list_rush", list_rush);
    m("list_shop", list_shop);
    m("list_tile", list_tile);
}

void QuestProfile::OnAfterDeserialize() {
    // A loaded list counts as set even when empty, so the starting quests are not fetched over it.
    hasActiveQuestList = true;
    std::erase(activeQuests, nullptr);
    std::erase(completedQuests, nullptr);
    // `AddIfValid` reads each condition without a null check, so nulls must be gone before any
    // quest looks up its conditions.
    ForEachKind(*this, [](std::string_view, auto& list) { std::erase(list, nullptr); });
}

}  // namespace corvel
