/*
 * Adds one experience point per merged session and tells the rest of the game later.
 * `MergeResults` notes in `newLevel` whether the rank rose, and `FireUpdateExp` passes that on
 * once.
 */
#include "game/profile/ExperienceSystem.h"

#include "game/game_flow/GameFlowEvents.h"
#include "game/profile/Profile.h"

namespace corvel {

void ExperienceSystem::Initialize() {
    GEvent_MergeSessionResults::RegisterListener(MergeResults);
}

void ExperienceSystem::MergeResults(GEvent_MergeSessionResults& info) {
    Profile& profile = *info.profile;
    // The rank must be read before the point is added, or there is nothing to compare with.
    const int rank = profile.CurrentRank();
    profile.SetCurrentExp(profile.CurrentExp() + 1);
    newLevel = profile.CurrentRank() > rank;
}

void ExperienceSystem::FireUpdateExp() {
    if (const auto profile = Profile::instance()) {
        GEvent_Data_Exp{.exp = profile->CurrentExp(), .level = profile->CurrentRank(), .newLevel = newLevel}
            .FireEvent();
    }
    // Cleared after the event, so `IsNewLevel` still agrees with it during the firing.
    newLevel = false;
}

ExpSystemInitializer::ExpSystemInitializer()
    : VortanInitializer({.vortanName = "Experience System",
                         .scriptingSymbols = {"V_EXP"},
                         .dependencies = {"GameFlow: Data Load", "Remote Config"}}) {}

void ExpSystemInitializer::Initialize(const VortanInitParameters& parameters) {
    ExperienceSystem::Initialize();
    Call(parameters.Callback);
}

}  // namespace corvel
