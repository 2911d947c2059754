/*
 * Adds the service component to the given game object and starts it with the caller's callback.
 */
#include "core/service_core/ServiceInitializers.h"

#include "core/service_core/ServiceCore_Template.h"

namespace corvel {

void ServiceCore_TemplateInitializer::Initialize(const VortanInitParameters& parameters) {
    parameters.gameObject->Add<ServiceCore_Template>().Initialize(parameters.Callback);
}

}  // namespace corvel
