/*
 * Lends out the slates that make up the wheel's slices and takes them back for reuse. Each of the
 * four layers has a list of entries found by key, and an entry holds a template, a parent node and
 * the slates made so far. Whether a slate's node is active is the only mark of its being in use,
 * so taking one back just hides it, and nothing is destroyed here.
 */
#include "rewards/roulette/RoulettePoolSpawner.h"

#include <algorithm>

#include "core/util/Trace.h"

namespace corvel {
namespace {

constexpr const char* cannotGive = "RoulettePoolSpawner: No puedo dar un Slate {0} de Tier: {1}";
constexpr const char* cannotTake = "RoulettePoolSpawner: No puedo dar un Slate {0} de Tier que contenga este Slate";

// Reuses the first hidden slate of the entry, and makes a new one only when all are showing. With
// three slates of which two are active, the third is returned; with all three active, a fourth
// joins the pool.
template <class Slate>
Slate* Give(std::vector<RoulettePool<Slate>>& entries, const std::string& key, const char* kind) {
    const auto entry = std::ranges::find(entries, key, &RoulettePool<Slate>::key);
    if (entry == entries.end()) {
        Trace::LogErrorFormat(cannotGive, kind, key);
        return nullptr;
    }
    for (const Ref<Slate>& slate : entry->pool) {
        if (slate->GetNode().IsActive()) continue;
        slate->GetNode().SetActive(true);
        return &*slate;
    }
    // The pointer leads to the slate and not to its place in the vector, so it outlasts later
    // growth of the pool.
    return &*entry->pool.emplace_back(Instantiate(entry->Original, *entry->TransformToSpawnTo));
}

// A slate that is in none of this layer's pools is reported and left showing.
template <class Slate>
void Take(const std::vector<RoulettePool<Slate>>& entries, Slate& slate, const char* kind) {
    const auto holdsIt = [&](const auto& entry) { return std::ranges::count(entry.pool, Ref<Slate>(slate)) > 0; };
    if (std::ranges::none_of(entries, holdsIt)) return Trace::LogErrorFormat(cannotTake, kind);
    slate.GetNode().SetActive(false);
}

template <class Slate>
void TakeAll(const std::vector<RoulettePool<Slate>>& entries) {
    for (const auto& entry : entries) {
        for (const Ref<Slate>& slate : entry.pool) {
            // An empty reference is passed over.
            if (slate) slate->GetNode().SetActive(false);
        }
    }
}

}  // namespace

RouletteSlate* RoulettePoolSpawner::GiveMeBack(const std::string& tier) {
    return Give(BackPool, tier, "Back");
}

RouletteSlate* RoulettePoolSpawner::GiveMeBack_Text(const std::string& tier) {
    return Give(BackTextPool, tier, "Back Text");
}

RouletteSlate_Text* RoulettePoolSpawner::GiveMeFront(const std::string& type) {
    return Give(FrontPool, type, "Front");
}

RouletteSlate_Text* RoulettePoolSpawner::GiveMeFront_Text(const std::string& type) {
    return Give(FrontTextPool, type, "Front");
}

void RoulettePoolSpawner::RemoveBack(RouletteSlate& slate) const {
    Take(BackPool, slate, "Back");
}

void RoulettePoolSpawner::RemoveBack_Text(RouletteSlate& slate) const {
    Take(BackTextPool, slate, "Back");
}

void RoulettePoolSpawner::RemoveFront(RouletteSlate_Text& slate) const {
    Take(FrontPool, slate, "Front");
}

void RoulettePoolSpawner::RemoveFront_Text(RouletteSlate_Text& slate) const {
    Take(FrontTextPool, slate, "Front");
}

void RoulettePoolSpawner::RemoveAll() const {
    TakeAll(BackPool);
    TakeAll(BackTextPool);
    TakeAll(FrontPool);
    TakeAll(FrontTextPool);
}

}  // namespace corvel
