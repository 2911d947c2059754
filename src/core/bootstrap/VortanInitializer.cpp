/*
 * Makes a module's record and passes its registration on to VortanController.
 */
#include "core/bootstrap/VortanInitializer.h"

#include "core/bootstrap/VortanController.h"
#include "platform/DateTime.h"

namespace corvel {

VortanLinker VortanInitializer::Link() const {
    // Works on a copy, so the description stays as given and updatedAt holds the time of this
    // call.
    VortanLinker record = description;
    record.updatedAt = DateTime::Now().ToBinary();
    return record;
}

void VortanInitializer::AttachToVortanInitialization(const std::string& name,
                                                     std::shared_ptr<VortanInitializer> initializer) {
    VortanController::AttachInitialization(name, std::move(initializer));
}

}  // namespace corvel
