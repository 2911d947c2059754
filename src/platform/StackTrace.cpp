#include "platform/StackTrace.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <unwind.h>

#include "platform/ByteReader.h"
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
/// places of the line programs and their compile units are kept.
struct ProgramNames {
    /// What the program's addresses, as linked, were moved by when it was loaded.
    std::uintptr_t loadBias = 0;
    SymbolTable functions;
    LineTable lines;
    /// What tells this build from others, in hexadecimal, so that an address can be looked up after the run.
    std::string buildId;
    std::string file;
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

/// The descriptor of the linker's build-id note: a name size, a descriptor size and a type, then the padded name.
std::string BuildId(const ElfFile& elf) {
    constexpr std::uint32_t buildIdType = 3;
    const ElfFile::Section* section = elf.Find(".note.gnu.build-id");
    const std::optional<MappedFile> note = section ? elf.Map(*section) : std::nullopt;
    if (!note) return {};
    ByteReader reader{note->Bytes()};
    const auto nameSize = reader.Fixed<std::uint32_t>();
    const auto idSize = reader.Fixed<std::uint32_t>();
    if (reader.Fixed<std::uint32_t>() != buildIdType) return {};
    reader.Skip((std::uint64_t{nameSize} + 3) / 4 * 4);
    if (reader.failed || idSize > reader.Left()) return {};
    std::string id;
    for (const char byte : note->Bytes().substr(reader.at, idSize)) id += fmt::format("{:02x}", std::uint8_t(byte));
    return id;
}

/// Says once why some of the program's calls will go without their lines. It is an error of the build, which a normal
/// run shows: the reports of the game would lose what tells where they came from.
void ReportUnread(const LineTable::Unread& skipped) {
    if (skipped.compressed) {
        Log::Error(
            "Stack traces: compressed debugging sections are not read: calls will have no lines or inlined calls");
    }
    if (skipped.newerPrograms > 0 || skipped.newerUnits > 0) {
        Log::Error(
            fmt::format("Stack traces: DWARF 5 and later is not read (line programs: {}, compile units: {}): "
                        "their calls will have no lines or inlined calls",
                        skipped.newerPrograms, skipped.newerUnits));
    }
}

ProgramNames ReadProgramNames() {
    ProgramNames names{.loadBias = LoadBias()};
    std::error_code unreadable;
    names.file = std::filesystem::read_symlink("/proc/self/exe", unreadable).filename();
    if (const std::optional<ElfFile> elf = ElfFile::Read("/proc/self/exe")) {
        names.functions = SymbolTable::Read(*elf);
        names.lines = LineTable::Read(*elf);
        names.buildId = BuildId(*elf);
        ReportUnread(names.lines.Skipped());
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

/// An address that nothing names, as the file that holds it and its address there as linked, which the file's own
/// tables use and which can be looked up after the run.
std::string ModuleOffset(const ProgramNames& program, std::uintptr_t address) {
    struct Search {
        std::uintptr_t address = 0;
        const char* name = nullptr;
        std::uintptr_t bias = 0;
        bool first = true;
        bool isProgram = false;
    } search{.address = address};
    const auto findHolder = [](dl_phdr_info* info, std::size_t, void* target) {
        Search& search = *static_cast<Search*>(target);
        const bool first = std::exchange(search.first, false);
        for (std::size_t index = 0; index < info->dlpi_phnum; ++index) {
            const ElfW(Phdr)& segment = info->dlpi_phdr[index];
            const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
            if (segment.p_type == PT_LOAD && start <= search.address && search.address - start < segment.p_memsz) {
                search.name = info->dlpi_name;
                search.bias = info->dlpi_addr;
                search.isProgram = first;  // the first object is the program itself
                return 1;
            }
        }
        return 0;
    };
    if (!dl_iterate_phdr(findHolder, &search)) return fmt::format("{:#x}", address);
    const std::string_view path =
        search.isProgram || !search.name ? std::string_view(program.file) : std::string_view(search.name);
    return fmt::format("{}+{:#x}", path.substr(path.rfind('/') + 1), address - search.bias);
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
    const std::vector<LineTable::Place> places = program.lines.PlacesAt(linked);

    std::string text;
    const auto addFrame = [&](std::string_view function, const std::optional<LineTable::SourceLine>& line) {
        text += function;
        if (line) text += fmt::format(" ({}:{})", line->file, line->line);
        text += '\n';
    };
    bool unnamed = false;
    for (std::size_t index = 0; index < calls.size(); ++index) {
        for (const LineTable::InlinedFrame& inlined : places[index].inlined) {
            addFrame(inlined.function.empty() ? "(inlined)" : inlined.function, inlined.line);
        }
        unnamed = unnamed || !functions[index];
        addFrame(functions[index] ? Demangle(functions[index]) : ModuleOffset(program, calls[index]),
                 places[index].line);
    }
    if (unnamed && !program.buildId.empty()) text += fmt::format("build-id {}\n", program.buildId);
    return text;
}

void PrepareStackTraces() {
    try {
        // Detached, it keeps no exit waiting. What it reads is the program's own, and it touches nothing else but the
        // log, which outlives the statics.
        std::thread([] { Program(); }).detach();
    } catch (const std::system_error& error) {
        Log::Debug(std::string("Stack traces: the first will read the program's names itself: ") + error.what());
    }
}

}  // namespace corvel
