/*
 * Turns play requests into records and hands them to a set of channels, one child node each. Sound
 * requests go through GetFreeAudioSource, music goes to the single music channel, and both end in
 * PlayOn, which calls the channel's PlayClip. Requests by alias first fetch an entry from the
 * store and play nothing when none is found. Master volumes are kept here and sent to the channels
 * through signals that they join in MakeChannel. Initialize must run first, as it sets the store
 * and builds the channels.
 */
#include "core/sound/SoundSystem.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/sound/SoundStore.h"

namespace corvel {
namespace {

constexpr float lowestPitch = -3;

// Without an entry the result is null and onFinish is dropped without being run.
template <class Config, class Entry>
std::shared_ptr<Config> RecordOf(std::optional<Entry> entry, bool useDefaults, float fadeIn, float fadeOut,
                                 Action onFinish) {
    if (!entry) return nullptr;
    // The caller can force the defaults but not switch them off: an entry with useDefaults set
    // keeps it when false is passed. Only this copy of the entry changes.
    entry->useDefaults |= useDefaults;
    auto record = std::make_shared<Config>(*entry);
    record->OnClipFinish = std::move(onFinish);
    record->FadeInTime = fadeIn;
    record->FadeOutTime = fadeOut;
    return record;
}

// A returned channel doesn't prove that the clip is heard, since the channel may have queued or
// discarded the record.
SoundSource* PlayOn(SoundSource* channel, const SoundSource::Record& record) {
    if (!channel || !record || !record->Clip) return nullptr;
    channel->PlayClip(record);
    return channel;
}

template <class Test>
SoundSource* FirstChannel(const std::vector<Ref<SoundSource>>& channels, Test passes) {
    for (const Ref<SoundSource>& channel : channels) {
        if (channel && passes(*channel)) return channel.Get();
    }
    return nullptr;
}

}  // namespace

void SoundSystem::Play(std::string_view alias) {
    if (const Ref<SoundSystem> system = i()) system->PlayClipAlias(alias);
}

void SoundSystem::Initialize(std::shared_ptr<const SoundSettings> mySettings, SoundStore* store) {
    settings = std::move(mySettings);
    // The store on this node is the fallback. If there is none either, alias lookups find nothing.
    soundStore = store ? store : GetNode().Get<SoundStore>();
    BuildChannels();
}

template <class Source>
Source& SoundSystem::MakeChannel(Node& node, const std::optional<AudioGroup>& group, float volume,
                                 Signal<float>& volumeChanged) {
    if (!node.Get<AudioOutput>()) node.Add<AudioOutput>().SetGroup(group.value_or(AudioGroup()));
    auto& channel = node.GetOrAdd<Source>();
    // The default queue rule is asked for on each play that needs it, so the channel holds no copy
    // that could go stale.
    channel.Initialize(*node.Get<AudioOutput>(), volume, volumeChanged,
                       [self = Ref<SoundSystem>(this)] { return self->GetDefaultBehaviour(); });
    childs.emplace_back(node);
    return channel;
}

void SoundSystem::BuildChannels() {
    Node& root = GetNode();
    // A negative setting would turn into a huge unsigned number, so it is raised to 0 first.
    const auto count = static_cast<size_t>(std::max(NumberOfSoundChannels, 0));
    // With an unchanged count of 5 the nodes at indices 0 to 4 are kept. The music node of an
    // earlier build comes after them, so it goes and is made anew below.
    for (size_t surplus = count; surplus < root.ChildCount(); ++surplus) root.Child(surplus)->Destroy();

    childs.clear();
    sources.clear();
    for (size_t index = 0; index < count; ++index) {
        Node* kept = index < root.ChildCount() ? root.Child(index) : nullptr;
        Node& node = kept ? *kept : root.AddChild("");
        node.SetName(fmt::format("SoundChannel-{}", index + 1));
        sources.emplace_back(
            MakeChannel<SoundSource>(node, NewSoundMixerGroup, masterSoundVolume, OnSoundMasterVolumeChanged));
    }
    // Music is left out of sources, so sounds never take its channel, and searches by alias or
    // clip don't reach it.
    if (MusicChannel) {
        musicSource = MakeChannel<MusicSource>(root.AddChild("MusicChannel"), MusicMixerGroup, masterMusicVolume,
                                               OnMusicMasterVolumeChanged);
    }
}

// A value of 1.4 is stored as 1. The signal carries the clamped value to the sound channels'
// VolumeChange.
void SoundSystem::SetMasterSoundVolume(float value) {
    masterSoundVolume = Clamp01(value);
    OnSoundMasterVolumeChanged.Raise(masterSoundVolume);
}

void SoundSystem::SetMasterMusicVolume(float value) {
    masterMusicVolume = Clamp01(value);
    OnMusicMasterVolumeChanged.Raise(masterMusicVolume);
}

void SoundSystem::InitializeVolumes(float soundVolume, float musicVolume) {
    SetMasterSoundVolume(soundVolume);
    SetMasterMusicVolume(musicVolume);
}

std::optional<SoundParity> SoundSystem::GetSoundByAlias(std::string_view alias) const {
    return soundStore ? soundStore->GetAlias(alias) : std::nullopt;
}

std::optional<std::vector<SoundParity>> SoundSystem::GetAllSoundByAlias(std::string_view alias) const {
    return soundStore ? soundStore->GetAllAlias(alias) : std::nullopt;
}

std::optional<MusicParity> SoundSystem::GetMusicByAlias(std::string_view alias) const {
    return soundStore ? soundStore->GetMusicAlias(alias) : std::nullopt;
}

SoundSource* SoundSystem::GetFreeAudioSource() const {
    if (sources.empty()) return nullptr;
    if (SoundSource* idle = FirstChannel(sources, [](const SoundSource& channel) { return !channel.InUse(); })) {
        return idle;
    }
    return std::ranges::min(sources, {}, [](const Ref<SoundSource>& channel) { return channel->TimeRemaining(); })
        .Get();
}

SoundSource* SoundSystem::PlayClipAlias(std::string_view alias, bool useDefaultValues, float fadeIn, float fadeOut,
                                        Action onFinish) {
    return PlayClipCustom(
        RecordOf<SoundConfig>(GetSoundByAlias(alias), useDefaultValues, fadeIn, fadeOut, std::move(onFinish)));
}

// Only the clip and the alias come from the entry; its own volume, pitch, queue rule and
// useDefaults are passed over.
SoundSource* SoundSystem::PlayClipAlias(std::string_view alias, float volume, float pitch, QueueBehaviour queue,
                                        float fadeIn, float fadeOut, Action onFinish) {
    const std::optional<SoundParity> entry = GetSoundByAlias(alias);
    if (!entry) return nullptr;
    return PlayClipCustom(std::make_shared<SoundConfig>(entry->clip.Get(), volume, pitch, fadeIn, fadeOut, queue,
                                                        std::move(onFinish), entry->Alias));
}

SoundSource* SoundSystem::PlayClipCustom(const SoundSource::Record& soundConfig) {
    return PlayOn(GetFreeAudioSource(), soundConfig);
}

SoundSource* SoundSystem::PlayClipCustom(const AudioClipPtr& clip) {
    return PlayClipCustom(clip, defaultVolume);
}

SoundSource* SoundSystem::PlayClipCustom(const AudioClipPtr& clip, float volume) {
    return PlayClipCustom(clip, volume, defaultPitch, 0, 0, nullptr, QueueBehaviour::Use_Default);
}

SoundSource* SoundSystem::PlayClipCustom(const AudioClipPtr& clip, float volume, float pitch, float fadeInTime,
                                         float fadeOutTime, Action onFinish, QueueBehaviour queue) {
    return PlayClipCustom(std::make_shared<SoundConfig>(clip, volume, PitchOrDefault(pitch), fadeInTime, fadeOutTime,
                                                        queue, std::move(onFinish)));
}

SoundSource* SoundSystem::PlayMusicAlias(std::string_view alias, bool useDefaultValues, float fadeIn, float fadeOut,
                                         Action onFinish) {
    return PlayMusicCustom(
        RecordOf<MusicConfig>(GetMusicByAlias(alias), useDefaultValues, fadeIn, fadeOut, std::move(onFinish)));
}

SoundSource* SoundSystem::PlayMusicAlias(std::string_view alias, float volume, float pitch, LoopBehaviour loop,
                                         QueueBehaviour queue, float fadeIn, float fadeOut, Action onFinish) {
    const std::optional<MusicParity> entry = GetMusicByAlias(alias);
    if (!entry) return nullptr;
    return PlayMusicCustom(std::make_shared<MusicConfig>(entry->clip.Get(), volume, pitch, fadeIn, fadeOut, queue,
                                                         std::move(onFinish), loop, entry->Alias));
}

SoundSource* SoundSystem::PlayMusicCustom(const std::shared_ptr<MusicConfig>& musicConfig) {
    return PlayOn(musicSource.Get(), musicConfig);
}

SoundSource* SoundSystem::PlayMusicCustom(const AudioClipPtr& clip) {
    return PlayMusicCustom(clip, defaultVolume);
}

SoundSource* SoundSystem::PlayMusicCustom(const AudioClipPtr& clip, float volume) {
    return PlayMusicCustom(clip, volume, defaultMusicLoop, defaultPitch, 0, 0, nullptr, QueueBehaviour::Use_Default);
}

SoundSource* SoundSystem::PlayMusicCustom(const AudioClipPtr& clip, float volume, bool loop, float pitch,
                                          float fadeInTime, float fadeOutTime, Action onFinish, QueueBehaviour queue) {
    return PlayMusicCustom(std::make_shared<MusicConfig>(clip, volume, PitchOrDefault(pitch), fadeInTime, fadeOutTime,
                                                         queue, std::move(onFinish),
                                                         loop ? LoopBehaviour::Loop : LoopBehaviour::NoLoop));
}

void SoundSystem::FadeMusic(float time, float targetVolume, Action onFinish) {
    FadeSound(musicSource.Get(), time, targetVolume, std::move(onFinish));
}

// Without a channel there is nothing to fade, and onFinish runs at once so that the caller's
// sequence goes on.
void SoundSystem::FadeSound(SoundSource* source, float time, float targetVolume, Action onFinish) {
    source ? source->FadeTo(time, targetVolume, std::move(onFinish)) : Call(onFinish);
}

// Unlike the overload above, it doesn't run onFinish when no channel plays the alias; the caller
// learns that from the result.
bool SoundSystem::FadeSound(std::string_view alias, float time, float targetVolume, Action onFinish) {
    SoundSource* source = SearchSoundSourcePlayingThisAlias(alias);
    if (source) source->FadeTo(time, targetVolume, std::move(onFinish));
    return source != nullptr;
}

SoundSource* SoundSystem::SearchSoundSourcePlayingThisAlias(std::string_view alias) const {
    return FirstChannel(sources, [alias](const SoundSource& channel) { return channel.IsPlayingAlias(alias); });
}

// Stops the first matching channel only, and that channel's queue is emptied with it.
// LastClipPlayed stays after the end, hence the test for InUse. Without a match onFinish isn't
// run.
void SoundSystem::StopClip(const AudioClipPtr& clip, float fadeOut, const Action& onFinish) {
    SoundSource* source = FirstChannel(sources, [&clip](const SoundSource& channel) {
        return clip && channel.LastClipPlayed && channel.LastClipPlayed->Clip == clip && channel.InUse();
    });
    if (source) source->StopPlaying(fadeOut, onFinish);
}

// One alias can stand for several clips, so each of them is stopped in turn. onFinish is handed to
// every stop and runs twice when two different clips are found playing. Channels are matched by
// clip and not by alias, so a clip that was started directly is stopped too.
void SoundSystem::StopClipAlias(std::string_view alias, float fadeOut, const Action& onFinish) {
    if (!soundStore) return;
    for (const SoundParity& entry : soundStore->LookForAlias(alias)) StopClip(entry.clip.Get(), fadeOut, onFinish);
}

void SoundSystem::StopMusic(float fadeOut, Action onFinish) {
    musicSource ? musicSource->StopPlaying(fadeOut, std::move(onFinish)) : Call(onFinish);
}

// Only values below -3 ask for the default: -4 gives defaultPitch, while -3 and 0 are used as
// given.
float SoundSystem::PitchOrDefault(float pitch) const {
    return pitch < lowestPitch ? defaultPitch : pitch;
}

}  // namespace corvel
