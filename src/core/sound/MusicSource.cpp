#include "core/sound/MusicSource.h"

namespace corvel {

void MusicSource::PlayClip(Record soundConfig) {
    if (soundConfig && InUse() && (!LastClipPlayed || LastRecordLoops())) soundConfig->Queue = QueueBehaviour::NoQueue;
    SoundSource::PlayClip(std::move(soundConfig));
}

void MusicSource::CheckQueue(bool /*loop*/) {
    SoundSource::CheckQueue(LastRecordLoops());
}

void MusicSource::PrepareReplay(SoundConfig& record) {
    // A fade on one side only would leave a jump in volume at every seam.
    if ((record.FadeInTime > 0) != (record.FadeOutTime > 0)) record.FadeInTime = record.FadeOutTime = 0;
}

bool MusicSource::LastRecordLoops() const {
    const auto* music = dynamic_cast<const MusicConfig*>(LastClipPlayed.get());
    return music && music->Loop;
}

}  // namespace corvel
