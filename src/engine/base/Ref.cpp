#include "engine/base/Ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <cxxabi.h>
#include <fmt/format.h>

namespace corvel {

void ThrowMissingObject(const std::type_info& pointerType) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(fmt::format("an empty {} was used", readable ? readable.get() : pointerType.name()));
}

}  // namespace corvel
