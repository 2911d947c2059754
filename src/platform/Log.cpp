/*
 * Prints lines at or above a threshold to stderr and hands every line to the listener, with both
 * settings in one shared state behind one mutex.
 */
#include "platform/Log.h"

#include <array>
#include <cstdio>
#include <mutex>

#include <fmt/format.h>

namespace corvel {
namespace {

struct LogState {
    // Recursive because `Write` calls the listener with the lock held: a listener that logs would
    // otherwise deadlock.
    std::recursive_mutex mutex;
    Log::Level threshold = Log::Level::Error;
    Log::Listener listener;
};

LogState& State() {
    // Never destroyed, since a thread that is not waited for may still log while the program ends.
    [[clang::no_destroy]] static LogState state;
    return state;
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
    static constexpr std::array names{"debug", "warning", "error"};
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    if (level >= state.threshold) {
        // The level is the index, so `names` must keep the order of the enum.
        std::fputs(fmt::format("corvel: {}: {}\n", names.at(static_cast<size_t>(level)), text).c_str(), stderr);
    }
    if (state.listener) state.listener(level, text);
}

void Log::SetThreshold(Level level) {
    const std::scoped_lock lock(State().mutex);
    State().threshold = level;
}

void Log::SetListener(Listener listener) {
    const std::scoped_lock lock(State().mutex);
    State().listener = std::move(listener);
}

}  // namespace corvel
