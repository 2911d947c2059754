/*
 * Starts the particle module: it offers the manager's template, loads the settings, and builds the
 * manager from the template that they refer to.
 */
#include "ui/particles/ParticleSystemInitializer.h"

#include "engine/json/Members.h"
#include "ui/particles/ParticleManager.h"

namespace corvel {
namespace {

void StartManager(const std::shared_ptr<ParticleManagerSettings>& settings) {
    const auto build = settings ? settings->ParticlesSystemPrefab.Get() : nullptr;
    // Covers both settings that failed to load and settings without a usable template; no manager
    // is made then.
    if (!build) return VortanInitParameters::ReportMissingSettings(ParticleManager::prefsPathFromResources);
    const Node& root = Instantiate(*build, Scenes::Kept());
    if (auto* manager = root.Get<ParticleManager>()) manager->Initialize(settings);
}

}  // namespace

void ParticleSystemInitializer::Initialize(const VortanInitParameters& parameters) {
    // Comes before the load, so that the template is there when `StartManager` resolves it.
    ProvideTemplate("ParticlesSystem", BuildParticlesSystem);
    parameters.LoadThenReport<ParticleManagerSettings>(ParticleManager::prefsPathFromResources, StartManager);
}

}  // namespace corvel
