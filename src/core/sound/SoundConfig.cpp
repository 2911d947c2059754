/*
 * Builds the records that channels play, from given values, from a bare clip or from a store
 * entry. Default volume, pitch and looping are read from the sound system while the record is
 * built, so a later change of those defaults doesn't reach it. A default queue rule stays open
 * until a channel plays the record. The music constructors all end in the one that settles the
 * loop.
 */
#include "core/sound/SoundConfig.h"

#include <utility>

#include "core/sound/SoundStoreSettings.h"
#include "core/sound/SoundSystem.h"

namespace corvel {
namespace {

// Falls back to the values written in SoundSettings when there is no sound system.
SoundSettings SystemDefaults() {
    const Ref<SoundSystem> system = SoundSystem::i();
    return system ? SoundSettings(*system) : SoundSettings();
}

}  // namespace

SoundConfig::SoundConfig(AudioClipPtr clip, float volume, float pitch, float fadeIn, float fadeOut,
                         QueueBehaviour queue, Action onFinish, std::string alias)
    : Alias(std::move(alias)),
      Volume(volume),
      Pitch(pitch),
      Clip(std::move(clip)),
      FadeInTime(fadeIn),
      FadeOutTime(fadeOut),
      OnClipFinish(std::move(onFinish)),
      Queue(queue) {}

SoundConfig::SoundConfig(AudioClipPtr clip)
    : Volume(SystemDefaults().defaultVolume),
      Pitch(SystemDefaults().defaultPitch),
      Clip(SoundSystem::i() ? std::move(clip) : nullptr) {}

// With useDefaults set, an entry volume of 0.3 is passed over and the system's default is used.
// Fades and callback stay unset for the caller to fill in.
SoundConfig::SoundConfig(const SoundParity& entry)
    : Alias(entry.Alias),
      Volume(entry.useDefaults ? SystemDefaults().defaultVolume : entry.volume),
      Pitch(entry.useDefaults ? SystemDefaults().defaultPitch : entry.pitch),
      Clip(entry.clip.Get()),
      Queue(entry.useDefaults ? QueueBehaviour::Use_Default : entry.queue) {}

MusicConfig::MusicConfig(const SoundConfig& sound, LoopBehaviour loop)
    : SoundConfig(sound),
      Loop(loop == LoopBehaviour::Use_Default ? SystemDefaults().defaultMusicLoop : loop == LoopBehaviour::Loop) {}

MusicConfig::MusicConfig(AudioClipPtr clip, float volume, float pitch, float fadeIn, float fadeOut,
                         QueueBehaviour queue, Action onFinish, LoopBehaviour loop, std::string alias)
    : MusicConfig(
          SoundConfig(std::move(clip), volume, pitch, fadeIn, fadeOut, queue, std::move(onFinish), std::move(alias)),
          loop) {}

MusicConfig::MusicConfig(AudioClipPtr clip) : MusicConfig(SoundConfig(std::move(clip))) {}

MusicConfig::MusicConfig(const MusicParity& entry)
    : MusicConfig(SoundConfig(entry), entry.useDefaults ? LoopBehaviour::Use_Default : entry.loop) {}

}  // namespace corvel
