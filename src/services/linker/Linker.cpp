/*
 * Adds the linker component, then has its settings loaded and passed to the linker's `Initialize`.
 */
#include "services/linker/Linker.h"

namespace corvel {

void LinkerInitialize::Initialize(const VortanInitParameters& parameters) {
    auto& linker = parameters.gameObject->Add<Linker>();
    parameters.LoadThenReport<LinkerSettings>(Linker::prefsPathFromResources, Bind(&linker, &Linker::Initialize));
}

}  // namespace corvel
