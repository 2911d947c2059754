/*
 * Lists the fields of each event configuration by name for `Members`; the two derived kinds first
 * hand over the fields of their base through its `Describe` and then add their own.
 */
#include "services/analytics/SingleAnalyticConfig.h"

namespace corvel {

void SingleAnalyticConfig::Describe(Members& m) {
    m("Use", Use);
    m("LegacyAnalytic", LegacyAnalytic);
    m("Text", Text);
    m("ParameterName", ParameterName);
    m("Localize", Localize);
    m("AmountOfDigits", AmountOfDigits);
    m("FormatOrder", FormatOrder);
}

void SingleAnalyticConfig_x::Describe(Members& m) {
    SingleAnalyticConfig::Describe(m);
    m("UniqueID", UniqueID);
    m("GroupSize", GroupSize);
    m("Range", Range);
}

void SingleAnaltticConfig_SpecialGrouping::Describe(Members& m) {
    SingleAnalyticConfig::Describe(m);
    m("SpecialGroupingDic", SpecialGroupingDic);
}

}  // namespace corvel
