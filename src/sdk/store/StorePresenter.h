#pragma once

#include <functional>

#include "engine/base/Action.h"
#include "engine/base/Seam.h"

namespace corvel::sdk {

struct Product;

/// Draws the stand-in's confirmation card. Without one, every purchase is confirmed at once.
class StorePresenter : public Seam<StorePresenter> {
public:
    using Answer = std::function<void(bool confirmed)>;

    /// `answer` is called once.
    virtual void Confirm(const Product& /*product*/, const Answer& answer) { corvel::Call(answer, true); }
};

}  // namespace corvel::sdk
