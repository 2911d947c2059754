/*
 * Backs the loading helpers: logs a missing asset and puts loads off by a frame.
 */
#include "core/bootstrap/VortanInitParameters.h"

#include "core/util/Trace.h"
#include "platform/Log.h"

namespace corvel {

void VortanInitParameters::ReportMissingSettings(const std::string& path) {
    const std::string text = "The settings asset \"" + path + "\" is missing";
    Log::Error(text);
    Trace::LogError(text);
}

void VortanInitParameters::Defer(Action load) const {
    // A module that loads from Initialize therefore gets its answer only after Initialize has
    // returned.
    if (loader) loader->After(NextFrame(), std::move(load));
}

}  // namespace corvel
