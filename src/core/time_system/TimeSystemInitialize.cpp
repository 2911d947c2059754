/*
 * Loads the settings, adds the time system and starts it, then makes a forced query whose callback
 * reports ready whether or not the server answered.
 */
#include "core/time_system/TimeSystemInitialize.h"

#include "core/time_system/TimeSystem.h"

namespace corvel {

void TimeSystemInitialize::Initialize(const VortanInitParameters& parameters) {
    parameters.LoadSettingsOrDefaults<TimeSystemSettings>(
        TimeSystem::prefsPathFromResources, [parameters](auto settings) {
            parameters.gameObject->Add<TimeSystem>().Initialize(*settings);
            // Has to follow `Add`: without an instance the query is answered offline at once.
            Connect(parameters);
        });
}

void TimeSystemInitialize::Connect(const VortanInitParameters& parameters) {
    TimeSystem::GetOnlineTime([ready = parameters.Callback](const TimeState&, TimeType) { Call(ready); }, true);
}

}  // namespace corvel
