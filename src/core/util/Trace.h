#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "platform/StackTrace.h"

namespace corvel {

class Object;

/// An error as it goes to the crash reports, with the stack of the call that logged it. Never thrown.
class TraceException : public std::runtime_error {
public:
    TraceException(const std::string& message, std::string stackTrace)
        : std::runtime_error(message), oldStackTrace(std::move(stackTrace)) {}

    const std::string& StackTrace() const { return oldStackTrace; }

private:
    std::string oldStackTrace;
};

/// The game's logging. Warnings and errors are not printed: they go, with the caller's stack, to the crash reports by
/// way of `ServiceCore_Template::DoServiceCoreAction`. Everything else is dropped. Nothing here throws.
///
/// Formats number their slots "{0}", "{1}". One that does not fit its arguments is reported as it stands.
class Trace {
public:
    static void Log(std::string_view /*text*/) {}
    static void LogFormat(std::string_view /*format*/, const auto&... /*args*/) {}
    static void LogFormat(const Object& /*context*/, std::string_view /*format*/, const auto&... /*args*/) {}
    static void LogWarning_NoReport(std::string_view /*text*/) {}
    static void LogError_NoReport(std::string_view /*text*/) {}

    // Each stays a call of its own, which the stack trace leaves out.
    [[gnu::noinline]] static void LogWarning(std::string_view text) { Warn(text, StackTraceText(1)); }
    [[gnu::noinline]] static void LogError(std::string_view text) { Fail(text, StackTraceText(1)); }

    [[gnu::noinline]] static void LogWarningFormat(std::string_view format, const auto&... args) {
        Warn(Format(format, fmt::make_format_args(args...)), StackTraceText(1));
    }
    [[gnu::noinline]] static void LogWarningFormat(const Object& /*context*/, std::string_view format,
                                                   const auto&... args) {
        Warn(Format(format, fmt::make_format_args(args...)), StackTraceText(1));
    }
    [[gnu::noinline]] static void LogErrorFormat(std::string_view format, const auto&... args) {
        Fail(Format(format, fmt::make_format_args(args...)), StackTraceText(1));
    }
    [[gnu::noinline]] static void LogErrorFormat(const Object& /*context*/, std::string_view format,
                                                 const auto&... args) {
        Fail(Format(format, fmt::make_format_args(args...)), StackTraceText(1));
    }

private:
    static void Warn(std::string_view text, const std::string& stack);
    static void Fail(std::string_view text, const std::string& stack);
    static std::string Format(std::string_view format, fmt::format_args args);
};

}  // namespace corvel
