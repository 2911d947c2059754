#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

/// Reports ready when the time server has answered or is known not to, so that those who count days start right.
class TimeSystemInitialize : public VortanInitializer {
public:
    TimeSystemInitialize()
        : VortanInitializer({.vortanName = "TimeSystem", .scriptingSymbols = {"V_TMS"}, .dependencies = {"PopUps"}}) {}

    void Initialize(const VortanInitParameters& parameters) override;

private:
    static void Connect(const VortanInitParameters& parameters);
};

}  // namespace corvel
