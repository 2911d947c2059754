#pragma once

#include <memory>
#include <utility>

#include "core/sound/SoundSource.h"

namespace corvel {

/// The channel for music, which can loop. New music always replaces music that loops, as that would never end.
class MusicSource : public SoundSource {
public:
    void PlayClip(Record soundConfig) override;
    /// Goes by the last record's `Loop`, whatever it is told.
    void CheckQueue(bool loop) override;

    void AddMusicToQueue(std::shared_ptr<MusicConfig> musicConfig) { Queue.push_back(std::move(musicConfig)); }

protected:
    bool LastRecordLoops() const override;
    void PrepareReplay(SoundConfig& record) override;
};

}  // namespace corvel
