#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Decimal.h"

namespace corvel::sdk {

struct ProductRequest {
    std::string id;
    /// The store's kind of product.
    int type = 0;
};

struct Product {
    std::string id;
    Decimal price;
    /// An ISO 4217 code.
    std::string currency;
};

enum class PurchaseOutcome { Completed, Cancelled, Failed };

/// The platform's store. The stand-in charges nothing: it sells what assets/settings/StorePrices.json lists, and
/// behaves as the `store.` settings say. Main thread only.
class Store {
public:
    using Finished = std::function<void(PurchaseOutcome)>;

    Store() = delete;

    /// Answers with those of the products that the store knows.
    static std::vector<Product> Connect(const std::vector<ProductRequest>& wanted);
    static bool IsReady();

    /// False if the purchase cannot start: the store is not ready, lacks the product, or is asking about another.
    /// Otherwise `finished` is called once, in a later frame.
    static bool Purchase(const std::string& id, Finished finished);
};

}  // namespace corvel::sdk
