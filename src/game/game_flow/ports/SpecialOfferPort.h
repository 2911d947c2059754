#pragma once

#include <functional>

#include "engine/base/Action.h"
#include "engine/base/Seam.h"

namespace corvel {

class SpecialOfferPort : public Seam<SpecialOfferPort> {
public:
    /// Shows the offer if it is due, and reports whether it did.
    virtual void ShowSpecialOffer(int /*levelID*/, int /*coins*/, bool /*isMarketCheck*/,
                                  std::function<void(bool shown)> OnShowFinished) {
        Call(OnShowFinished, false);
    }
};

}  // namespace corvel
