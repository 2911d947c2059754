#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Action.h"
#include "engine/base/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"

namespace corvel {

/// What a module is given when it starts. Copy it into whatever continues later.
struct VortanInitParameters {
    template <class T>
    using OnLoaded = std::function<void(std::shared_ptr<T>)>;

    /// The loader's node, which is kept across scenes. Modules add their managers to it.
    Ref<Node> gameObject;
    /// Reports the module ready. Only the first call counts; it may come from any thread.
    Action Callback;
    /// The component whose tasks load settings. Without it, and once it has finished, loads never answer.
    Ref<Component> loader;

    /// Loads a settings asset and answers in the next frame, with null when it is missing.
    template <class T>
    void SettingsLoaderHelper(std::string path, OnLoaded<T> onLoaded) const {
        Defer([path = std::move(path), onLoaded = std::move(onLoaded)] { Call(onLoaded, Resources::Load<T>(path)); });
    }

    /// For settings that a module cannot do without: a missing asset is reported by name, and `T`'s defaults stand in.
    template <class T>
    void LoadSettingsOrDefaults(const std::string& path, OnLoaded<T> onLoaded) const {
        SettingsLoaderHelper<T>(path, [path, onLoaded = std::move(onLoaded)](std::shared_ptr<T> settings) {
            if (!settings) ReportMissingSettings(path);
            Call(onLoaded, settings ? settings : std::make_shared<T>());
        });
    }

    /// The whole start of a simple module: hands its asset (or null) to `use`, then reports ready.
    template <class T>
    void LoadThenReport(const std::string& path, OnLoaded<T> use) const {
        SettingsLoaderHelper<T>(path, [use = std::move(use), ready = Callback](std::shared_ptr<T> settings) {
            Call(use, std::move(settings));
            Call(ready);
        });
    }

    /// Names a missing asset in the engine's log and in the crash reports.
    static void ReportMissingSettings(const std::string& path);

private:
    void Defer(Action load) const;
};

}  // namespace corvel
