#pragma once

#include <string>

#include "core/persistence/SerializableDictionary.h"
#include "core/util/Ranged.h"

namespace corvel {

/// Whether an event's name carries the language code. `Both` sends it twice: first without, then with.
enum class AnalyticsLocalizeType { Yes = 0, No = 1, Both = 2 };

/// The order of a name's parts: N is the configured text, X the amount or group, L the language code.
enum class AnalyticsOrder { N_X_L = 0, L_N_X = 1, X_L_N = 2, L_X_N = 3 };

/// One event, and how its name is put together.
struct SingleAnalyticConfig {
    bool Use = false;
    /// The amount goes into the name instead of a parameter.
    bool LegacyAnalytic = false;
    std::string Text;
    /// Of the parameter that carries the amount.
    std::string ParameterName;
    AnalyticsLocalizeType Localize = AnalyticsLocalizeType::Yes;
    /// The least digits of an amount in a legacy name; 0 leaves it out. A longer amount raises it for the run.
    int AmountOfDigits = 0;
    AnalyticsOrder FormatOrder = AnalyticsOrder::N_X_L;

    void Describe(Members& m);
};

/// An event that is counted in the profile, so that only every n-th is sent.
struct SingleAnalyticConfig_x : SingleAnalyticConfig {
    /// The key of its counter.
    std::string UniqueID;
    /// It is sent when the count is a multiple of this; with -1 or 0, every time.
    int GroupSize = -1;
    /// The counts or level ids for which it is considered. The upper bound is not one of them.
    RangedInt Range;

    bool Covers(int value) const { return value >= Range.minValue && value < Range.maxValue; }

    void Describe(Members& m);
};

using SpecialGroupingAnalyticDictionary_int = SerializableDictionary<std::string, int>;

/// An event whose name holds a label that the sender gives.
struct SingleAnaltticConfig_SpecialGrouping : SingleAnalyticConfig {
    /// Not consulted.
    SpecialGroupingAnalyticDictionary_int SpecialGroupingDic;

    void Describe(Members& m);
};

}  // namespace corvel
