/*
 * Looks in the shared tables first, then falls back to painting a key tile or loading a picture by
 * its path.
 */
#include "core/image_dictionary/CorvelImageDictionary.h"

namespace corvel {

SpritePtr CorvelImageDictionary::GetLetterImage(const std::string& key) {
    if (SpritePtr listed = Lookup(&CorvelImageDictionary::ImageLetterDictionary, key)) return listed;
    SpritePtr painted = KeyTilePainter::Current().Paint(key);
    // Keeping the painted tile lets later lookups of this key find it in the table. A null result
    // is not kept, so the painter is asked again next time.
    if (const auto dictionary = instance(); dictionary && painted) dictionary->ImageLetterDictionary.Set(key, painted);
    return painted;
}

SpritePtr CorvelImageDictionary::GetTwoImagesImage(const std::string& key) {
    const SpritePtr listed = Lookup(&CorvelImageDictionary::ImageTwoImagesDictionary, key);
    return listed ? listed : Resources::Load<Sprite>("puzzle/" + key);
}

void CorvelImageDictionary::Describe(Members& m) {
    m("ImageLetterDictionary", ImageLetterDictionary);
    m("ImageTwoImagesDictionary", ImageTwoImagesDictionary);
}

}  // namespace corvel
