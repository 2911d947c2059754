#pragma once

#include "engine/base/Seam.h"
#include "engine/base/Signal.h"

namespace corvel {

/// The daily gift, as a starting level sees it.
class DailyGiftPort : public Seam<DailyGiftPort> {
public:
    /// The gift's panel raises it when it has closed, and empties it as it opens: listen after opening.
    static inline Signal<> OnClosePopUp;

    virtual bool isGiftReady() { return false; }
};

}  // namespace corvel
