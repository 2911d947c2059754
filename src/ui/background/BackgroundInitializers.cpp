/*
 * Loads the settings, or defaults, and only then puts the manager on the given node. The callback
 * comes last, so whoever waits for it finds the manager with its settings. The lambda holds its
 * own copy of the parameters and does not depend on the caller's.
 */
#include "ui/background/BackgroundInitializers.h"

#include "engine/json/Members.h"
#include "ui/background/BackgroundCanvasManager.h"

namespace corvel {

void BackgroundCanvasInitializer::Initialize(const VortanInitParameters& parameters) {
    parameters.LoadSettingsOrDefaults<BackgroundCanvasSettings>(
        BackgroundCanvasManager::prefsPathFromResources, [parameters](auto settings) {
            parameters.gameObject->Add<BackgroundCanvasManager>().Initialize(std::move(settings));
            Call(parameters.Callback);
        });
}

}  // namespace corvel
