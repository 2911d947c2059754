#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvel {

/// The parts of the debugging information that tell where the compiler inlined a function, as mapped for one look-up.
/// Only compile units of DWARF 2 to 4 are read.
struct DebugSections {
    std::string_view info;
    std::string_view abbreviations;
    std::string_view strings;
    std::string_view ranges;
};

/// A call that the compiler inlined.
struct InlinedCall {
    /// The inlined function, demangled; empty where the entry does not name it.
    std::string function;
    /// Where it is called from: a file of the unit's line program, counted from one, and a line.
    std::uint64_t file = 0;
    std::int64_t line = 0;
};

/// A compile unit, and the line program that tells the lines of its code.
struct CompileUnit {
    std::uint64_t offset = 0;
    std::uint64_t lineProgram = 0;
};

struct CompileUnits {
    /// By the line program's offset.
    std::vector<CompileUnit> units;
    /// Units of a later version than is read, which are passed over, so that their code shows no inlined calls.
    int newer = 0;
};

CompileUnits ReadCompileUnits(const DebugSections& sections);

/// For each address, as linked, the calls inlined at it in the unit at `unitOffset`: outermost first, so that the
/// first is called by the function that holds the code, and each further one by the call before it.
std::vector<std::vector<InlinedCall>> InlinedCallsAt(const DebugSections& sections, std::uint64_t unitOffset,
                                                     std::span<const std::uint64_t> addresses);

}  // namespace corvel
