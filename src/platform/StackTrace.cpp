#include "platform/StackTrace.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <unwind.h>

#include "platform/Demangle.h"
#include "platform/ElfFile.h"
#include "platform/LineTable.h"
#include "platform/Log.h"
#include "platform/SymbolTable.h"

namespace corvel {
namespace {

constexpr int maxFrames = 48;

/// What names the running program's own code. The debugging information as a whole is many times the size of the
/// code, and a look-up table made of it would stay for the rest of the run: only the symbol table's functions and the
/// places of the line programs are kept.
struct ProgramNames {
    /// What the program's addresses, as linked, were moved by when it was loaded.
    std::uintptr_t loadBias = 0;
    SymbolTable functions;
    LineTable lines;
};

std::uintptr_t LoadBias() {
    std::uintptr_t bias = 0;
    const auto keepFirst = [](dl_phdr_info* info, std::size_t, void* target) {
        *static_cast<std::uintptr_t*>(target) = info->dlpi_addr;
        return 1;  // the first object is the program itself
    };
    dl_iterate_phdr(keepFirst, &bias);
    return bias;
}

ProgramNames ReadProgramNames() {
    ProgramNames names{.loadBias = LoadBias()};
    if (const std::optional<ElfFile> elf = ElfFile::Read("/proc/self/exe")) {
        names.functions = SymbolTable::Read(*elf);
        names.lines = LineTable::Read(*elf);
    }
    return names;
}

const ProgramNames& Program() {
    // Never destroyed: a report may come while the statics are being destroyed at the exit.
    static const ProgramNames& program = *new ProgramNames(ReadProgramNames());
    return program;
}

struct Walk {
    int skipped = 0;
    std::vector<std::uint64_t> calls;
};

_Unwind_Reason_Code AddCall(_Unwind_Context* context, void* target) {
    Walk& walk = *static_cast<Walk*>(target);
    int beforeInstruction = 0;
    const std::uintptr_t address = _Unwind_GetIPInfo(context, &beforeInstruction);
    if (address == 0) return _URC_END_OF_STACK;
    if (walk.skipped > 0) {
        --walk.skipped;
        return _URC_NO_REASON;
    }
    // A return address is that of the instruction after the call, which may be another line's or function's.
    walk.calls.push_back(beforeInstruction ? address : address - 1);
    return walk.calls.size() == maxFrames ? _URC_END_OF_STACK : _URC_NO_REASON;
}

/// A shared library's function is named by its exported symbols, if at all.
const char* FunctionAt(const ProgramNames& program, std::uintptr_t address) {
    if (const char* name = program.functions.FunctionAt(address - program.loadBias)) return name;
    Dl_info library{};
    // NOLINTNEXTLINE(performance-no-int-to-ptr): only compared with the libraries' bounds, never followed.
    return ::dladdr(reinterpret_cast<const void*>(address), &library) ? library.dli_sname : nullptr;
}

}  // namespace

[[gnu::noinline]] std::string StackTraceText(int skippedCallers) {
    // The unwinder starts in this function.
    Walk walk{.skipped = std::max(skippedCallers, 0) + 1};
    walk.calls.reserve(maxFrames);
    _Unwind_Backtrace(AddCall, &walk);
    const ProgramNames& program = Program();

    std::vector<std::uint64_t>& calls = walk.calls;
    std::vector<const char*> functions;
    for (const std::uint64_t call : calls) {
        functions.push_back(FunctionAt(program, call));
        if (functions.back() && functions.back() == std::string_view("main")) break;
    }
    calls.resize(functions.size());
    std::vector<std::uint64_t> linked(calls.size());
    std::ranges::transform(calls, linked.begin(), [&](std::uint64_t call) { return call - program.loadBias; });
    const std::vector<std::optional<LineTable::SourceLine>> lines = program.lines.LinesAt(linked);

    std::string text;
    for (std::size_t index = 0; index < calls.size(); ++index) {
        text += functions[index] ? Demangle(functions[index]) : fmt::format("{:#x}", calls[index]);
        if (const std::optional<LineTable::SourceLine>& line = lines[index]) {
            text += fmt::format(" ({}:{})", line->file, line->line);
        }
        text += '\n';
    }
    return text;
}

void PrepareStackTraces() {
    try {
        // Detached, it keeps no exit waiting. What it reads is the program's own, and it touches nothing else.
        std::thread([] { Program(); }).detach();
    } catch (const std::system_error& error) {
        Log::Debug(std::string("Stack traces: the first will read the program's names itself: ") + error.what());
    }
}

}  // namespace corvel
