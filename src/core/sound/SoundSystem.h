#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/MusicSource.h"
#include "core/sound/SoundSettings.h"
#include "core/util/Singleton.h"

namespace corvel {

class SoundStore;
struct MusicParity;
struct SoundParity;

/// Plays sounds on a small pool of channels, and music on one more. `i()` is empty until the module has started.
///
/// Each play gives the channel that took the record, or null when there was nothing to play or nothing to play it on.
/// The tunables in force are the inherited ones: the settings asset is only kept.
class SoundSystem : public Singleton<SoundSystem>, public SoundSettings {
public:
    static constexpr const char* prefsPathFromResources = "SoundSystemSettings";

    std::vector<Ref<SoundSource>> sources;
    Ref<MusicSource> musicSource;
    std::vector<Ref<Node>> childs;
    Ref<SoundStore> soundStore;
    std::shared_ptr<const SoundSettings> settings;
    Signal<float> OnSoundMasterVolumeChanged;
    Signal<float> OnMusicMasterVolumeChanged;

    SoundSystem() { isPersistent = true; }

    /// The usual way to play a sound: as its entry says, and not at all while there is no sound system.
    static void Play(std::string_view alias);

    /// Builds the channels. Without a store it takes the one on its node.
    void Initialize(std::shared_ptr<const SoundSettings> mySettings, SoundStore* store);
    QueueBehaviour GetDefaultBehaviour() const { return static_cast<QueueBehaviour>(defaultQueueBehaviour); }

    /// Kept within 0..1. They act on what is playing.
    float MasterSoundVolume() const { return masterSoundVolume; }
    void SetMasterSoundVolume(float value);
    float MasterMusicVolume() const { return masterMusicVolume; }
    void SetMasterMusicVolume(float value);
    void InitializeVolumes(float soundVolume, float musicVolume);

    std::optional<SoundParity> GetSoundByAlias(std::string_view alias) const;
    std::optional<std::vector<SoundParity>> GetAllSoundByAlias(std::string_view alias) const;
    std::optional<MusicParity> GetMusicByAlias(std::string_view alias) const;
    /// The first idle channel, or else the one that will be done soonest.
    SoundSource* GetFreeAudioSource() const;

    // Where a pitch is given with a clip, one below -3 stands for the default pitch.

    SoundSource* PlayClipAlias(std::string_view alias, bool useDefaultValues = false, float fadeIn = 0,
                               float fadeOut = 0, Action onFinish = nullptr);
    SoundSource* PlayClipAlias(std::string_view alias, float volume, float pitch, QueueBehaviour queue, float fadeIn,
                               float fadeOut, Action onFinish);
    SoundSource* PlayClipCustom(const SoundSource::Record& soundConfig);
    SoundSource* PlayClipCustom(const AudioClipPtr& clip);
    SoundSource* PlayClipCustom(const AudioClipPtr& clip, float volume);
    SoundSource* PlayClipCustom(const AudioClipPtr& clip, float volume, float pitch, float fadeInTime,
                                float fadeOutTime, Action onFinish, QueueBehaviour queue);

    SoundSource* PlayMusicAlias(std::string_view alias, bool useDefaultValues = false, float fadeIn = 0,
                                float fadeOut = 0, Action onFinish = nullptr);
    SoundSource* PlayMusicAlias(std::string_view alias, float volume, float pitch, LoopBehaviour loop,
                                QueueBehaviour queue, float fadeIn, float fadeOut, Action onFinish);
    SoundSource* PlayMusicCustom(const std::shared_ptr<MusicConfig>& musicConfig);
    SoundSource* PlayMusicCustom(const AudioClipPtr& clip);
    SoundSource* PlayMusicCustom(const AudioClipPtr& clip, float volume);
    SoundSource* PlayMusicCustom(const AudioClipPtr& clip, float volume, bool loop, float pitch, float fadeInTime,
                                 float fadeOutTime, Action onFinish, QueueBehaviour queue);

    /// Without a channel to fade, these two only run `onFinish`.
    void FadeMusic(float time, float targetVolume, Action onFinish = nullptr);
    void FadeSound(SoundSource* source, float time, float targetVolume, Action onFinish = nullptr);
    /// False, and nothing else, when no channel is playing the alias.
    bool FadeSound(std::string_view alias, float time, float targetVolume, Action onFinish = nullptr);

    SoundSource* SearchSoundSourcePlayingThisAlias(std::string_view alias) const;
    bool IsPlayingSound(std::string_view alias) const { return SearchSoundSourcePlayingThisAlias(alias) != nullptr; }
    bool IsPlayingMusic(std::string_view alias) const { return musicSource && musicSource->IsPlayingAlias(alias); }

    /// Stops the first channel that is playing the clip. With no such channel `onFinish` does not run.
    void StopClip(const AudioClipPtr& clip, float fadeOut = 0, const Action& onFinish = nullptr);
    /// `StopClip` for each entry of the alias.
    void StopClipAlias(std::string_view alias, float fadeOut = 0, const Action& onFinish = nullptr);
    void StopMusic(float fadeOut = 0, Action onFinish = nullptr);

private:
    void BuildChannels();
    template <class Source>
    Source& MakeChannel(Node& node, const std::optional<AudioGroup>& group, float volume, Signal<float>& volumeChanged);
    float PitchOrDefault(float pitch) const;
};

}  // namespace corvel
