#pragma once

#include <string>

#include "core/image_dictionary/ImageDictionary_Template.h"

namespace corvel {

/// The pictures and colours that data refers to by key, such as a reward's icon.
class ImageDictionary : public ImageDictionary_Template<ImageDictionary> {
public:
    static constexpr const char* PrefsPathFromResources = "ImageDictionary";

    ImageSerDic ImagesDictionary;
    ColorSerDic ColorsDictionary;

    /// Null for an unknown key.
    static SpritePtr GetImage(const std::string& key);
    /// Black for an empty key, and for an unknown one, which is also reported.
    static Color GetColor(const std::string& key);

    void Describe(Members& m);
};

}  // namespace corvel
