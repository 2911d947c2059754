/*
 * Answers picture and colour lookups from the shared dictionary, giving null or black for what is
 * missing.
 */
#include "core/image_dictionary/ImageDictionary.h"

#include "core/util/Trace.h"

namespace corvel {

SpritePtr ImageDictionary::GetImage(const std::string& key) {
    return Lookup(&ImageDictionary::ImagesDictionary, key);
}

Color ImageDictionary::GetColor(const std::string& key) {
    const std::shared_ptr<ImageDictionary> dictionary = instance();
    // An empty key or a missing asset gives black without a log entry; only a key that a loaded
    // dictionary lacks is reported.
    if (key.empty() || !dictionary) return Color::Black();
    if (const Color* color = dictionary->ColorsDictionary.Find(key)) return *color;
    Trace::LogError("ImageDictionary: Color " + key + " not present on dictionary");
    return Color::Black();
}

void ImageDictionary::Describe(Members& m) {
    m("ImagesDictionary", ImagesDictionary);
    m("ColorsDictionary", ColorsDictionary);
}

}  // namespace corvel
