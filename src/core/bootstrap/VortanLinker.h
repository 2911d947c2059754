#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corvel {

class Members;
class VortanInitializer;

/// A module's build code. Carried in the settings, never read at run time.
struct VortanScriptingSymbol {
    std::string symbol;
    bool startEnabled = true;

    VortanScriptingSymbol(const char* symbol = "", bool startEnabled = true)
        : symbol(symbol), startEnabled(startEnabled) {}

    void Describe(Members& m);
};

/// One module in the loader's list.
struct VortanLinker {
    /// The dependency that stands for every required module.
    static constexpr const char* allRequired = "Requireds";

    /// What dependencies call it.
    std::string vortanName;
    /// The game does not start until every required module is ready.
    bool required = false;
    std::vector<VortanScriptingSymbol> scriptingSymbols;
    /// The modules that must be ready first. A name that no module bears counts as ready.
    std::vector<std::string> dependencies;
    /// The loader starts only modules that have both of these.
    bool needsInitialization = true;
    bool active = true;

    /// When the record was made, as a packed date.
    std::int64_t updatedAt = 0;
    bool outdated = false;
    bool hasWarnings = false;

    /// Not stored: null until the module has registered.
    std::shared_ptr<VortanInitializer> initializer;

    bool IsStarted() const { return active && needsInitialization; }
    void Describe(Members& m);
};

}  // namespace corvel
