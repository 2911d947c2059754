#pragma once

#include <string>

namespace corvel {

/// The calls that led here, innermost first and one a line, starting `skippedCallers` calls above the caller. Each
/// names its function, and the file and line where the program's debugging information tells them; a call that the
/// compiler inlined is a line of its own. A call that nothing names is given as its file and the address in it, and
/// the trace then ends with the program's build-id, by which that address can be looked up after the run.
std::string StackTraceText(int skippedCallers = 0);

/// Reads what names the program's code on a thread of its own, which takes longer than a frame, so that the first
/// trace need not. A trace that comes before it is done waits for it; without a thread, the first trace reads it.
void PrepareStackTraces();

}  // namespace corvel
