/*
 * Lists the fields of the store's entries under their keys; a music entry adds its loop setting to
 * those of a sound.
 */
#include "core/sound/SoundStoreSettings.h"

namespace corvel {

// A null clip leaves the alias at "none".
SoundParity::SoundParity(const AudioClipPtr& sound) : clip(sound) {
    if (sound) Alias = sound->Name();
}

void SoundParity::Describe(Members& m) {
    m("Alias", Alias);
    m("useDefaults", useDefaults);
    m("clip", clip);
    m("volume", volume);
    m("pitch", pitch);
    m("queue", queue);
}

void MusicParity::Describe(Members& m) {
    SoundParity::Describe(m);
    m("loop", loop);
}

void SoundStoreSettings::Describe(Members& m) {
    m("Sounds", Sounds);
    m("Musics", Musics);
}

}  // namespace corvel
