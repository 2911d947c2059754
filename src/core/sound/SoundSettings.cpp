/*
 * Ties each sound setting to its JSON key, so that one description lists them all. A mixer group
 * is reduced to a single number on the way.
 */
#include "core/sound/SoundSettings.h"

#include "engine/json/Members.h"

namespace corvel {

/// A group is written as its volume.
template <>
struct JsonForm<AudioGroup> {
    static Json Write(const AudioGroup& group) { return group.volume; }
    static void Read(const Json& json, AudioGroup& group, Absent) { ReadJson(json, group.volume); }
};

// The strings are the keys of the stored asset, so renaming one cuts it off from existing data.
void SoundSettings::Describe(Members& m) {
    m("MusicChannel", MusicChannel);
    m("NumberOfSoundChannels", NumberOfSoundChannels);
    m("masterMusicVolume", masterMusicVolume);
    m("masterSoundVolume", masterSoundVolume);
    m("defaultVolume", defaultVolume);
    m("defaultPitch", defaultPitch);
    m("defaultQueueBehaviour", defaultQueueBehaviour);
    m("defaultMusicLoop", defaultMusicLoop);
    m("MusicMixerGroup", MusicMixerGroup);
    m("NewSoundMixerGroup", NewSoundMixerGroup);
}

}  // namespace corvel
