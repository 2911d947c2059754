#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "debug/console/DebugOptions.h"

namespace corvel {

/// One row of the debug console.
struct DebugEntry {
    struct Number {
        int (DebugOptions::*get)() const;
        void (DebugOptions::*set)(int);
        int step = 1;
    };
    struct Switch {
        bool (DebugOptions::*get)() const;
        void (DebugOptions::*set)(bool);
    };
    struct Command {
        void (DebugOptions::*run)();
        /// The console gets out of the way first.
        bool closesConsole = true;
    };

    /// Of the row's node.
    std::string_view name;
    std::string_view category;
    std::string_view displayName;
    int sort = 0;
    std::variant<Number, Switch, Command> control;
};

/// By category, and by `sort` within each.
std::vector<DebugEntry> DebugEntries();

}  // namespace corvel
