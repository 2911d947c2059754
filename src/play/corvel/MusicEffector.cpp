/*
 * Turns key events into sounds while the component is enabled: the sample's name is a prefix for
 * adding or removing, followed by the slot number.
 */
#include "play/corvel/MusicEffector.h"

#include <algorithm>

#include "core/sound/SoundSystem.h"

namespace corvel {
namespace {

constexpr int highestNote = 15;

// A key with `isFree` set makes no sound. Slots past 15 share the last note, so slot 18 plays
// "key_15".
void PlayNote(const std::string& scale, const KeyData& key, int slot) {
    if (!key.isFree) SoundSystem::Play(scale + std::to_string(std::min(slot, highestNote)));
}

}  // namespace

void MusicEffector::OnEnable() {
    GEvent_KeyAdded::RegisterListener(this, &MusicEffector::OnKeyAdded);
    GEvent_KeyRemoved::RegisterListener(this, &MusicEffector::OnKeyRemoved);
}

void MusicEffector::OnDisable() {
    GEvent_KeyAdded::UnregisterListener(this, &MusicEffector::OnKeyAdded);
    GEvent_KeyRemoved::UnregisterListener(this, &MusicEffector::OnKeyRemoved);
}

void MusicEffector::OnKeyAdded(GEvent_KeyAdded& info) {
    PlayNote("key_", info.data, info.data.Selected_Position);
}

// The slot is read from the event itself, not from the key's own `Selected_Position`.
void MusicEffector::OnKeyRemoved(GEvent_KeyRemoved& info) {
    PlayNote("noKey_", info.data, info.PreviewPosition);
}

}  // namespace corvel
