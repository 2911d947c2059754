#pragma once

#include <string>

#include "core/image_dictionary/ImageDictionary_Template.h"
#include "engine/base/Seam.h"

namespace corvel {

/// Draws key tiles on demand. The Corvel mode, which knows how they look, installs it.
class KeyTilePainter : public Seam<KeyTilePainter> {
public:
    /// The tile named by a colour prefix and a letter, such as "g_A"; null for any other name.
    virtual SpritePtr Paint(const std::string& /*key*/) { return nullptr; }
};

/// The Corvel mode's key tiles and level pictures. The tables need list only what departs from the rule.
class CorvelImageDictionary : public ImageDictionary_Template<CorvelImageDictionary> {
public:
    static constexpr const char* PrefsPathFromResources = "CorvelImageDictionary";

    ImageSerDic ImageLetterDictionary;
    ImageSerDic ImageTwoImagesDictionary;

    /// The listed tile, or else the `KeyTilePainter`'s, which is then kept. May be null.
    static SpritePtr GetLetterImage(const std::string& key);
    /// The listed picture, or else the sprite "puzzle/<key>". May be null.
    static SpritePtr GetTwoImagesImage(const std::string& key);

    void Describe(Members& m);
};

}  // namespace corvel
