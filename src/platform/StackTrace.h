#pragma once

#include <string>

namespace corvel {

/// The calls that led here, innermost first and one a line, starting `skippedCallers` calls above the caller. Each
/// names its function, and the file and line where the program's debugging information tells them.
std::string StackTraceText(int skippedCallers = 0);

/// Reads what names the program's code on a thread of its own, which takes longer than a frame, so that the first
/// trace need not. A trace that comes before it is done waits for it; without a thread, the first trace reads it.
void PrepareStackTraces();

}  // namespace corvel
