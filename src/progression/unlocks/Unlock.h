#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Action.h"

namespace corvel {

/// What an unlock puts into the wallet. By default, nothing.
struct UnlockFreeItems {
    std::string CurrencyType;
    int Amount = 0;
};

/// A feature that becomes available at a rank. It keeps no state: each question is put to the remote settings or the
/// profile anew. A missing getter is reported, and stands for rank 1, locked, and no items.
struct Unlock {
    std::string Unlock_Alias;
    std::string LocKey_Name;
    /// Its picture in the image dictionary. With "_locked" after it, the one that is shown until then.
    std::string ImgKey;

    std::function<int()> LevelGetter;
    std::function<bool()> UnlockGetter;
    std::function<UnlockFreeItems()> FreeItemsGetter;
    Action OnUnlock;

    int LevelToUnlock() const;
    int RankToUnlock() const { return LevelToUnlock(); }
    bool IsUnlocked() const;
    UnlockFreeItems FreeItems() const;
    int AmountOfFreeItems() const { return FreeItems().Amount; }
    std::string FreeItemsCurrencyType() const { return FreeItems().CurrencyType; }
    bool HasFreeItems() const { return AmountOfFreeItems() > 0; }

    /// Unlocks the feature if it is due at this rank, and answers whether it did. It pays no items.
    bool Check(int levelID) const;
};

/// Shared, since the catalogue is rebuilt while screens and listeners hold its entries.
using UnlockPtr = std::shared_ptr<const Unlock>;

}  // namespace corvel
