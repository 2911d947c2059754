#pragma once

#include <optional>

#include "core/sound/PlayBehaviours.h"
#include "engine/audio/AudioOutput.h"

namespace corvel {

class Members;

/// The sound system's tunables, and the shape of the asset "SoundSystemSettings".
struct SoundSettings {
    bool MusicChannel = true;
    int NumberOfSoundChannels = 5;
    float masterMusicVolume = 1;
    float masterSoundVolume = 1;
    float defaultVolume = 1;
    float defaultPitch = 1;
    QueueBehaviour_default defaultQueueBehaviour = QueueBehaviour_default::NoQueue;
    bool defaultMusicLoop = true;
    std::optional<AudioGroup> MusicMixerGroup;
    std::optional<AudioGroup> NewSoundMixerGroup;

    void Describe(Members& m);
};

}  // namespace corvel
