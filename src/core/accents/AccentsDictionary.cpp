/*
 * Turns accented words into plain ones, letter by letter, through a table that is loaded at the
 * first lookup if InitAccents hasn't set it.
 */
#include "core/accents/AccentsDictionary.h"

#include "engine/resources/Resources.h"
#include "platform/Unicode.h"

namespace corvel {

void AccentsDictionary::InitAccents(std::shared_ptr<AccentsSettings> asset) {
    // Never leaves settings null, so a missing asset isn't looked for again at each lookup.
    settings = asset ? std::move(asset) : std::make_shared<AccentsSettings>();
}

std::string AccentsDictionary::CheckAccent(const std::string& accent) {
    if (!settings) InitAccents(Resources::Load<AccentsSettings>(pathFromResources));
    return settings->accents.ValueOr(accent, accent);
}

std::string AccentsDictionary::GetWordWithoutAccents(std::string_view word) {
    std::string plain;
    for (const char32_t letter : ToCodePoints(word)) plain += CheckAccent(ToUtf8(letter));
    return plain;
}

}  // namespace corvel
