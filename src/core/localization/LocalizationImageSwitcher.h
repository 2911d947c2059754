#pragma once

#include <optional>
#include <string_view>

#include "core/localization/LanguageId.h"
#include "core/persistence/SerializableDictionary.h"
#include "engine/draw/Image.h"

namespace corvel {

using LocalizationImageSwitcher_Dictionary = SerializableDictionary<LanguageId, SpritePtr>;

/// Gives the image on its node the picture of the selected language.
class LocalizationImageSwitcher : public Component {
public:
    std::optional<LocalizationImageSwitcher_Dictionary> Images;

    void Translate(LanguageId language);
    void Translate(std::string_view /*key*/, LanguageId language) { Translate(language); }

    /// The language's picture, else that of `Unknown`, else the English one, else the first. Warns when there is none.
    SpritePtr GetSpriteFromDictionary(LanguageId language) const;
    /// The picture of exactly this language, if any.
    SpritePtr CheckImage(LanguageId language) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh(LanguageId language) { Translate(language); }

    Ref<Image> image;
};

}  // namespace corvel
