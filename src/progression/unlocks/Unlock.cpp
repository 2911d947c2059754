/*
 * Answers an unlock's questions through its getters, falling back to a logged default where one is
 * unset, and runs OnUnlock when a due feature is still locked.
 */
#include "progression/unlocks/Unlock.h"

#include "core/util/Trace.h"

namespace corvel {
namespace {

template <class T>
T Ask(const Unlock& unlock, const std::function<T()>& getter, const char* name, T fallback) {
    if (getter) return getter();
    Trace::LogErrorFormat("Progression: {0} is null in object: {1}", name, unlock.Unlock_Alias);
    return fallback;
}

}  // namespace

int Unlock::LevelToUnlock() const {
    return Ask(*this, LevelGetter, "LevelGetter", 1);
}

bool Unlock::IsUnlocked() const {
    return Ask(*this, UnlockGetter, "UnlockGetter", false);
}

UnlockFreeItems Unlock::FreeItems() const {
    return Ask(*this, FreeItemsGetter, "FreeItems", UnlockFreeItems());
}

bool Unlock::Check(int levelID) const {
    // A rank equal to the level is already due. An unlocked feature answers false, so callers do
    // not pay or announce it again.
    if (levelID < LevelToUnlock() || IsUnlocked()) return false;
    Call(OnUnlock);
    return true;
}

}  // namespace corvel
