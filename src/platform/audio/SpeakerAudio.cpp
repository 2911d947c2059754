#include "platform/audio/SpeakerAudio.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/WaveFile.h"

namespace corvel {
namespace {

/// On a machine without a sound card the drivers fill stderr with complaints, and no setting silences them all.
ALCdevice* OpenDeviceQuietly() {
    const int errorOutput = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    const bool silenced = errorOutput >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (silenced) dup2(errorOutput, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
    if (errorOutput >= 0) close(errorOutput);
    return device;
}

/// Once no voice has been heard for so long, the device rests: its mixing would keep a core busy on a still screen. Not
/// at once, so that a run of short sounds does not start and stop it each time. A muted voice is not heard: the menu's
/// music plays on at no volume for a player who has switched it off.
constexpr std::chrono::seconds restAfter{3};

/// The open device and the samples uploaded to it. The voices share it, so it closes after the last of them.
class Mixer {
public:
    Mixer() : device(OpenDeviceQuietly()), context(device ? alcCreateContext(device, nullptr) : nullptr) {
        if (!context) return;
        alcMakeContextCurrent(context);
        Update();
    }

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ~Mixer() {
        if (context) {
            for (const auto& [sound, buffer] : buffers) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    bool IsOpen() const { return context != nullptr; }

    void SetPaused(bool paused) {
        this->paused = paused;
        Update();
    }

    /// A voice that may be heard, until `Sweep` sees that it has stopped or is muted.
    void SetSounding(ALuint source, bool sounding) {
        if (sounding) {
            sources.insert(source);
        } else {
            sources.erase(source);
        }
        Update();
    }

    void Sweep() {
        std::erase_if(sources, [](ALuint source) {
            ALint state = AL_STOPPED;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            ALfloat gain = 0;
            alGetSourcef(source, AL_GAIN, &gain);
            return state != AL_PLAYING || gain <= 0;
        });
        Update();
    }

    ALuint BufferOf(const std::shared_ptr<const WaveFile>& sound) {
        const auto [entry, isNew] = buffers.try_emplace(sound);
        if (isNew) {
            const std::vector<std::int16_t> samples = sound->ReadSamples();
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, sound->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sound->SampleRate());
        }
        return entry->second;
    }

private:
    void Update() {
        const auto now = std::chrono::steady_clock::now();
        if (!sources.empty()) lastSound = now;
        const bool rest = paused || now - lastSound >= restAfter;
        if (rest == resting) return;
        resting = rest;
        resting ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
    }

    ALCdevice* device;
    ALCcontext* context;
    std::map<std::shared_ptr<const WaveFile>, ALuint> buffers;
    std::set<ALuint> sources;
    std::chrono::steady_clock::time_point lastSound = std::chrono::steady_clock::now();
    bool paused = false;
    bool resting = false;
};

class SpeakerVoice final : public AudioVoice {
public:
    explicit SpeakerVoice(std::shared_ptr<Mixer> mixer) : mixer(std::move(mixer)) { alGenSources(1, &source); }
    SpeakerVoice(const SpeakerVoice&) = delete;
    SpeakerVoice& operator=(const SpeakerVoice&) = delete;
    ~SpeakerVoice() override {
        alDeleteSources(1, &source);
        mixer->SetSounding(source, false);
    }

    void Play(const std::shared_ptr<const WaveFile>& sound) override {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(mixer->BufferOf(sound)));
        mixer->SetSounding(source, true);
        alSourcePlay(source);
    }

    void Stop() override {
        alSourceStop(source);
        mixer->SetSounding(source, false);
    }

    bool IsPlaying() const override {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    float Position() const override {
        ALfloat seconds = 0;
        alGetSourcef(source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }

    void SetGain(float gain) override {
        alSourcef(source, AL_GAIN, gain);
        // A resting device keeps its voices where they were, so one that is turned up goes on from there.
        if (gain > 0 && IsPlaying()) mixer->SetSounding(source, true);
    }
    void SetPitch(float pitch) override { alSourcef(source, AL_PITCH, pitch); }

private:
    std::shared_ptr<Mixer> mixer;
    ALuint source = 0;
};

class SpeakerDevice final : public AudioDevice {
public:
    explicit SpeakerDevice(std::shared_ptr<Mixer> mixer) : mixer(std::move(mixer)) {}

    std::unique_ptr<AudioVoice> MakeVoice() override { return std::make_unique<SpeakerVoice>(mixer); }
    void SetPaused(bool paused) override { mixer->SetPaused(paused); }
    void Update() override { mixer->Sweep(); }

private:
    std::shared_ptr<Mixer> mixer;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSpeakerAudio() {
    auto mixer = std::make_shared<Mixer>();
    if (!mixer->IsOpen()) return nullptr;
    return std::make_unique<SpeakerDevice>(std::move(mixer));
}

}  // namespace corvel
