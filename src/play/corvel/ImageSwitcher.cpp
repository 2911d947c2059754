/*
 * Looks up the tile for a key and puts it on the image of the same node, which is switched off
 * when there is no tile.
 */
#include "play/corvel/ImageSwitcher.h"

#include "core/image_dictionary/CorvelImageDictionary.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"

namespace corvel {

void ImageSwitcher::SetKey(const std::string& value) {
    const SpritePtr tile = value.empty() ? nullptr : CorvelImageDictionary::GetLetterImage(value);
    myIMG()->SetEnabled(tile != nullptr);
    if (tile) myIMG()->SetSprite(tile);
    // After an unknown name Key() still gives the name set before it, though the image is hidden.
    if (tile || value.empty()) key = value;
}

void ImageSwitcher::SetMyColor(Color value) {
    color = value;
    myIMG()->SetColor(value);
}

Ref<Image> ImageSwitcher::myIMG() const {
    return GetNode().Get<Image>();
}

}  // namespace corvel
