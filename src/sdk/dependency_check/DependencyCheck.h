#pragma once

#include <functional>
#include <string_view>

namespace corvel::sdk {

enum class DependencyStatus { Available, Unavailable };

std::string_view NameOf(DependencyStatus status);

/// Finds out whether analytics, crash reports and remote configuration may be used.
///
/// The stand-in's settings: `dependencies.available` (true), and `dependencies.seconds` (0) for how long it takes.
class DependencyCheck {
public:
    /// `done` runs on a worker thread.
    static void Start(std::function<void(DependencyStatus)> done);
};

}  // namespace corvel::sdk
