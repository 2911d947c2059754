#pragma once

#include <memory>
#include <utility>

#include "core/bootstrap/VortanInitParameters.h"
#include "core/bootstrap/VortanLinker.h"

namespace corvel {

/// Starts one module. Each is listed in app/Modules.cpp.
///
///     class ToastInitializer : public VortanInitializer {
///     public:
///         ToastInitializer() : VortanInitializer({.vortanName = "Toast", .scriptingSymbols = {"V_TST"}}) {}
///         void Initialize(const VortanInitParameters& parameters) override;
///     };
class VortanInitializer {
public:
    explicit VortanInitializer(VortanLinker description) : description(std::move(description)) {}
    virtual ~VortanInitializer() = default;

    const std::string& Name() const { return description.vortanName; }

    /// The module's own record, which holds unless the loader's settings list the module.
    VortanLinker Link() const;

    /// Runs once the module's dependencies are ready. It must call `parameters.Callback`, at once or later, and by
    /// default does nothing else.
    virtual void Initialize(const VortanInitParameters& parameters) { Call(parameters.Callback); }

    /// Registers a module with the loader, which must not have started yet.
    static void AttachToVortanInitialization(const std::string& name, std::shared_ptr<VortanInitializer> initializer);

private:
    VortanLinker description;
};

/// Registers a new `Initializer` under its own name.
template <class Initializer>
void AttachToInitialization() {
    const auto initializer = std::make_shared<Initializer>();
    VortanInitializer::AttachToVortanInitialization(initializer->Name(), initializer);
}

}  // namespace corvel
