/*
 * Builds the error for using an empty `Ref`, naming the pointer type in readable form.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/Demangle.h"

namespace corvel {

void ThrowMissingObject(const std::type_info& pointerType) {
    throw std::logic_error(fmt::format("an empty {} was used", Demangle(pointerType.name())));
}

}  // namespace corvel
