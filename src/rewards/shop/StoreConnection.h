#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "sdk/store/Store.h"

namespace corvel {

/// Joins the catalogue to the platform's store, and pays what is bought, whichever screen is open by then.
class StoreConnection {
public:
    StoreConnection() = delete;

    /// With the product's id, once its rewards have been paid and the chest has been opened on them.
    static inline Signal<const std::string&> OnPurchaseCompleted;
    static inline Signal<const std::string&, sdk::PurchaseOutcome> OnPurchaseFailed;

    /// Prices the catalogue, and watches a sale that is still running from an earlier run.
    static void Start();
    static bool IsReady() { return sdk::Store::IsReady(); }
    /// Tells the player that it is not.
    static void ShowNotReady();

    /// Whether the purchase has started. If so, one of the two signals follows in a later frame.
    static bool Purchase(const std::string& id);
};

}  // namespace corvel
