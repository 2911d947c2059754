#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

/// Starts the daily gift, and offers it to the floors below as their `DailyGiftPort`.
class DailyGiftInitialize : public VortanInitializer {
public:
    DailyGiftInitialize();

    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
