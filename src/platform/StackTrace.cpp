#include "platform/StackTrace.h"

#include <cstdint>
#include <string_view>

#include <backtrace.h>
#include <fmt/format.h>

#include "platform/Demangle.h"

namespace corvel {
namespace {

constexpr int maxFrames = 48;

struct Trail {
    std::string text;
    int frames = 0;
};

/// A trace is a help in reading a report, so one with gaps will do.
void IgnoreError(void*, const char*, int) {}

backtrace_state* State() {
    constexpr int threaded = 1;
    static backtrace_state* const state = backtrace_create_state(nullptr, threaded, IgnoreError, nullptr);
    return state;
}

/// The symbol table names a function that the debugging information leaves out.
const char* SymbolAt(std::uintptr_t address) {
    const char* symbol = nullptr;
    const auto keep = [](void* target, std::uintptr_t, const char* name, std::uintptr_t, std::uintptr_t) {
        *static_cast<const char**>(target) = name;
    };
    backtrace_syminfo(State(), address, keep, IgnoreError, static_cast<void*>(&symbol));
    return symbol;
}

int AddFrame(void* target, std::uintptr_t address, const char* file, int line, const char* function) {
    Trail& trail = *static_cast<Trail*>(target);
    if (!function) function = SymbolAt(address);
    trail.text += function ? Demangle(function) : fmt::format("{:#x}", address);
    if (file) {
        const std::string_view path = file;
        trail.text += fmt::format(" ({}:{})", path.substr(path.rfind('/') + 1), line);
    }
    trail.text += '\n';
    const bool enough = ++trail.frames == maxFrames || (function && function == std::string_view("main"));
    return enough ? 1 : 0;
}

}  // namespace

[[gnu::noinline]] std::string StackTraceText(int skippedCallers) {
    Trail trail;
    if (State()) backtrace_full(State(), skippedCallers + 1, AddFrame, IgnoreError, &trail);
    return trail.text;
}

}  // namespace corvel
