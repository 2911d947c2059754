/*
 * Plays the platform's store with prices from the settings or a resource. Connect builds the
 * product list that IsReady and Purchase depend on, so it has to come first. A purchase goes to
 * the presenter for an answer, which is turned into an outcome and delivered through the main
 * thread's queue.
 */
#include "sdk/store/Store.h"

#include <algorithm>
#include <optional>

#include "engine/base/MainThread.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/json/Members.h"
#include "engine/json/OrderedMap.h"
#include "engine/resources/Resources.h"
#include "sdk/Calls.h"
#include "sdk/store/StorePresenter.h"

namespace corvel::sdk {
namespace {

struct StorePrices {
    /// By product id. They are texts, so that they stay exact.
    OrderedMap<std::string, std::string> prices;

    void Describe(Members& m) { m("prices", prices); }
};

/// None until the store is connected.
std::optional<std::vector<Product>> products;
// True from the start of a purchase until the presenter answers, not until `finished` runs.
bool asking = false;

std::optional<Decimal> PriceOf(const std::string& id) {
    // A price in the settings wins over the listed one; a product with neither is left out by
    // Connect.
    if (const Json* changed = Settings::Value("store.prices").Find(id)) return Decimal::Parse(changed->AsString());
    const auto listed = Resources::Load<StorePrices>("StorePrices");
    return listed ? Decimal::Parse(listed->prices.ValueOr(id)) : std::nullopt;
}

void FinishAt(double deadline, PurchaseOutcome outcome, const Store::Finished& finished) {
    MainThread::Post([=] {
        // Posts itself again until the deadline has passed. Even a deadline of now goes through
        // one post, so `finished` does not run inside the presenter's answer.
        if (Time::RealNow() < deadline) return FinishAt(deadline, outcome, finished);
        corvel::Call(finished, outcome);
    });
}

PurchaseOutcome OutcomeOf(bool confirmed) {
    const std::string outcome = Settings::Text("store.outcome", "ok");
    // A refusal wins over the other conditions: declining while offline is Cancelled, confirming
    // while offline is Failed.
    if (!confirmed || outcome == "cancel") return PurchaseOutcome::Cancelled;
    const bool fails = outcome == "fail" || !Device::IsOnline();
    return fails ? PurchaseOutcome::Failed : PurchaseOutcome::Completed;
}

}  // namespace

std::vector<Product> Store::Connect(const std::vector<ProductRequest>& wanted) {
    // Replaces the earlier list. An empty list still counts as connected.
    products.emplace();
    const std::string currency = Settings::Text("store.currency", "EUR");
    for (const ProductRequest& request : wanted) {
        if (const auto price = PriceOf(request.id)) products->push_back({request.id, *price, currency});
    }
    Calls::Record("store", "connect", {{"products", static_cast<int>(products->size())}});
    return *products;
}

bool Store::IsReady() {
    return products && Settings::Flag("store.ready", true);
}

bool Store::Purchase(const std::string& id, Finished finished) {
    if (!IsReady() || !products || asking) return false;
    const auto product = std::ranges::find(*products, id, &Product::id);
    if (product == products->end()) return false;

    Calls::Record("store", "purchase", {{"id", id}});
    // Must be set before Confirm, because the default presenter answers within that call; set
    // afterwards, it would stay true and block later purchases.
    asking = true;
    StorePresenter::Current().Confirm(*product, [finished = std::move(finished)](bool confirmed) {
        asking = false;
        FinishAt(Time::RealNow() + Settings::Number("store.seconds", 0), OutcomeOf(confirmed), finished);
    });
    return true;
}

}  // namespace corvel::sdk
