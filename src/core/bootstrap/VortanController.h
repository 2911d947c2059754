#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/bootstrap/VortanLinker.h"
#include "engine/scene/Component.h"

namespace corvel {

struct VortanControllerSettings {
    /// Records that hold over the modules' own. Registered modules that are not listed are added, in memory.
    std::optional<std::vector<VortanLinker>> Links;

    void Describe(Members& m);
};

/// The module loader, in the first scene. It starts each module as soon as those it depends on are ready, and removes
/// itself when all have reported. Its node stays for the whole run.
class VortanController : public Component {
public:
    static constexpr const char* prefsPathFromResources = "VortanControllerSettings";

    /// The modules that the loader starts, the required ones still pending, and those that have reported.
    static inline std::vector<std::string> LoadingVortans;
    static inline std::vector<std::string> RequiredVortans;
    static inline std::vector<std::string> VortansReady;

    /// Never false, not even during start-up: ask `IsFinished` instead.
    static constexpr bool RequiredVortansReady = true;
    static constexpr bool AllVortansFinished = true;

    /// Whether the loader has run and every module has reported.
    static bool IsFinished() { return !LoadingVortans.empty() && LoadingVortans.size() == VortansReady.size(); }

    static void AttachInitialization(const std::string& name, std::shared_ptr<VortanInitializer> initializer);
    /// Whether a module of that name is listed, active or not.
    static bool VortanExist(const std::string& name);
    static bool CheckIfDependenciesReady(const VortanLinker& record);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Task StartWhenReady(VortanLinker record);
    Action ReadyCallback(const VortanLinker& record);
    void OnReady(const std::string& name, bool required);
};

}  // namespace corvel
