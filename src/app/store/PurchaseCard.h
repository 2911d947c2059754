#pragma once

#include "sdk/store/StorePresenter.h"

namespace corvel {

/// The local store's confirmation: a message box which says that no money is charged.
class PurchaseCard : public sdk::StorePresenter {
public:
    void Confirm(const sdk::Product& product, const Answer& answer) override;
};

}  // namespace corvel
