#pragma once

#include <string>
#include <vector>

#include "core/sound/PlayBehaviours.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Asset.h"

namespace corvel {

/// Pairs an alias with a clip and the way to play it.
struct SoundParity {
    std::string Alias = "none";
    /// Plays with the sound system's defaults instead of the values below.
    bool useDefaults = true;
    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    QueueBehaviour queue = QueueBehaviour::Use_Default;

    SoundParity() = default;
    /// Takes the clip's name as its alias.
    explicit SoundParity(const AudioClipPtr& sound);

    void Describe(Members& m);
};

struct MusicParity : SoundParity {
    LoopBehaviour loop = LoopBehaviour::Use_Default;

    using SoundParity::SoundParity;

    void Describe(Members& m);
};

/// The asset "SoundStoreSettings". Of several entries with one alias, each play picks one at random.
struct SoundStoreSettings {
    std::vector<SoundParity> Sounds;
    std::vector<MusicParity> Musics;

    void Describe(Members& m);
};

}  // namespace corvel
