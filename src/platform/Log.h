#pragma once

#include <functional>
#include <string_view>

namespace corvel {

/// The engine's own log on stderr. Safe to call from any thread.
class Log {
public:
    enum class Level { Debug, Warning, Error };
    using Listener = std::function<void(Level, std::string_view)>;

    static void Debug(std::string_view text) { Write(Level::Debug, text); }
    static void Warning(std::string_view text) { Write(Level::Warning, text); }
    static void Error(std::string_view text) { Write(Level::Error, text); }
    static void Write(Level level, std::string_view text);

    /// Lines below this level are not printed. A normal run prints errors only.
    static void SetThreshold(Level level);

    /// The listener hears every line, printed or not, on the thread that wrote it.
    static void SetListener(Listener listener);
};

}  // namespace corvel
