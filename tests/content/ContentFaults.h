#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/localization/LanguageId.h"

namespace corvel {

/// What is wrong with the loaded content, each as "language, row: reason".
using Faults = std::vector<std::string>;

constexpr std::array gameLanguages{LanguageId::English, LanguageId::Spanish,    LanguageId::French,
                                   LanguageId::German,  LanguageId::Portuguese, LanguageId::Russian};

/// The order's own complaints about ids without a row go to `Trace`.
Faults OrderFaults(LanguageId language);
Faults CorvelTableFaults(LanguageId language);
Faults WordTableFaults(LanguageId language);
Faults TextFaults(LanguageId language);

}  // namespace corvel
