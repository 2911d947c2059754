/*
 * Rethrows the exception being handled to recover its type, then logs one error line tagged with
 * the caller's `where`.
 */
#include "engine/base/Action.h"

#include <exception>

#include <fmt/format.h>

#include "platform/Log.h"

namespace corvel {

void LogCurrentException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{}: {}", where, error.what()));
    } catch (...) {
        Log::Error(fmt::format("{}: unknown error", where));
    }
}

}  // namespace corvel
