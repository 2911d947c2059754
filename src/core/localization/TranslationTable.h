#pragma once

#include <string>
#include <vector>

#include "core/localization/LanguageId.h"
#include "engine/json/OrderedMap.h"

namespace corvel {

/// One key's texts, in the order of its table's header.
using TranslationRow = OrderedMap<LanguageId, std::string>;
using TranslationTable = OrderedMap<std::string, TranslationRow>;

/// A table and the languages that its header names.
struct Translations {
    TranslationTable table;
    std::vector<LanguageId> languages;
};

}  // namespace corvel
