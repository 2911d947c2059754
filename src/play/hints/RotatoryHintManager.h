#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/bootstrap/VortanInitializer.h"
#include "core/time_system/TimedActivity_Hours.h"

namespace corvel {

/// The rotating sale. Time is cut into windows of a few hours, the same for every player, and each puts the next kind
/// of hint on sale for a limited number of purchases. The window and the purchases made are kept in the profile.
class RotatoryHintManager {
public:
    /// With an empty rotation there is no sale.
    static void Initialize();

    /// The kind on sale; empty without a sale.
    static std::string GetCurrentRotateHint();
    /// Discounted purchases remain in this window.
    static bool IsCurrentRotateHintAvalaible();
    static void RotatoryHintTaken();

    /// The start and the end of the window, in GMT.
    static DateTime LastReset() { return RotatoryResetTime().GMTTime; }
    static DateTime NextReset();

private:
    /// Empty without settings. A remote update may replace it at any time.
    static std::vector<std::string> hintsRotation();
    static std::int64_t numberOfHints() { return std::ssize(hintsRotation()); }
    static int hoursToRotate();
    static void UpdateStartTime();
    static std::string calculateCurrentHint(DateTime segmentStart);
    static TimeState RotatoryResetTime();
    /// Stores the start of the window that `time` is in.
    static void SetRotatoryResetTime(const TimeState& time);
    static void activityAvalaible(bool missed);

    /// The start of the latest whole rotation at or before today.
    static inline DateTime StartTime;
    /// Null until the sale is set up.
    static inline std::unique_ptr<TimedActivity_Hours> timedActivity;
};

class RotatoryHintInitializer : public VortanInitializer {
public:
    RotatoryHintInitializer();
    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
