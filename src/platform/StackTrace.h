#pragma once

#include <string>

namespace corvel {

/// The calls that led here, innermost first and one a line, starting `skippedCallers` calls above the caller.
std::string StackTraceText(int skippedCallers = 0);

}  // namespace corvel
