#pragma once

#include <string>

namespace corvel {

/// The name of a function or a type as the source spells it; the symbol itself when it cannot be read.
std::string Demangle(const char* symbol);

}  // namespace corvel
