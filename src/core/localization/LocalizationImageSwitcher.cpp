/*
 * Puts the picture for a language on the node's image when the component is enabled, and again at
 * each change of language. The search for a picture ends in a warning if nothing fits, and the
 * image then keeps what it shows.
 */
#include "core/localization/LocalizationImageSwitcher.h"

#include <vector>

#include "core/localization/Localization.h"
#include "core/util/Trace.h"
#include "engine/scene/Node.h"

namespace corvel {

void LocalizationImageSwitcher::Translate(LanguageId language) {
    // The first call from `Follow` passes `Unknown`. Left as it is, it would pick the shared entry
    // even where the selected language has its own.
    language = Localization::OrSelected(language);
    if (!Images) return Trace::LogWarning("LocalizationImageSwitcher: I dont have a Dictionary of Sprites!");
    if (!image) image = GetNode().Get<Image>();
    const SpritePtr picture = GetSpriteFromDictionary(language);
    if (picture && image) image->SetSprite(picture);
}

SpritePtr LocalizationImageSwitcher::GetSpriteFromDictionary(LanguageId language) const {
    // An entry with a null picture is passed over like a missing one.
    std::vector candidates{language, LanguageId::Unknown, Localization::defaultLanguage};
    if (Images && Images->Count() > 0) candidates.push_back(Images->begin()->first);
    for (const LanguageId candidate : candidates) {
        if (SpritePtr picture = CheckImage(candidate)) return picture;
    }
    Trace::LogWarning("LocalizationImageSwitcher: No Image found on the dicctionary!");
    return nullptr;
}

SpritePtr LocalizationImageSwitcher::CheckImage(LanguageId language) const {
    return Images ? Images->ValueOr(language) : nullptr;
}

void LocalizationImageSwitcher::OnEnable() {
    Localization::Follow(this, &LocalizationImageSwitcher::Refresh);
}

void LocalizationImageSwitcher::OnDisable() {
    Localization::OnLanguageChange.Remove(this, &LocalizationImageSwitcher::Refresh);
}

}  // namespace corvel
