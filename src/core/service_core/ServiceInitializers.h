/*
 * Declares two module initializers that hand their name, scripting symbol and dependencies to the
 * base class. The first also overrides the start step; the second names "ServiceCore" as its
 * dependency and adds no code.
 */
#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

class ServiceCore_TemplateInitializer : public VortanInitializer {
public:
    ServiceCore_TemplateInitializer()
        : VortanInitializer({.vortanName = "ServiceCore", .scriptingSymbols = {"V_SVC"}}) {}

    void Initialize(const VortanInitParameters& parameters) override;
};

/// Crash reports need no start of their own.
class CrashReportsInitializer : public VortanInitializer {
public:
    CrashReportsInitializer()
        : VortanInitializer(
              {.vortanName = "CrashReports", .scriptingSymbols = {"V_CRS"}, .dependencies = {"ServiceCore"}}) {}
};

}  // namespace corvel
