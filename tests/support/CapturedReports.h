#pragma once

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace corvel {

/// Lets what `Trace` reports through to the crash reports, as a successful dependency check would, and shows it. It
/// also gives the test a data folder of its own.
class CapturedReports {
public:
    CapturedReports();

    /// The texts so far, oldest first, without their stacks.
    std::vector<std::string> Warnings() const;
    std::vector<std::string> Errors() const;

private:
    TempFolder data;
};

}  // namespace corvel
