/*
 * Asks the C++ runtime for the readable name; its buffer comes from malloc, so free must release
 * it.
 */
#include "platform/Demangle.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace corvel {

std::string Demangle(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : symbol;
}

}  // namespace corvel
