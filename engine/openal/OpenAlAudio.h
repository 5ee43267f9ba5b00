// OpenAlAudio: the real audio backend on OpenAL Soft. Clips are decoded once with libsndfile into buffers;
// each voice is an OpenAL source (pitch, gain, position), and one-shots play on a small pool of sources.
// A loopback device renders into memory instead of a sound card, so tests hear what would be played.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class OpenAlAudio : public AudioBackend {
public:
    // The default output device at the given rate; null (with the error logged) when there is none.
    static std::shared_ptr<OpenAlAudio> OpenDevice(int sampleRate = 48000);
    // A device that renders into memory (stereo float samples) at the given rate; null when unsupported.
    static std::shared_ptr<OpenAlAudio> OpenLoopback(int sampleRate = 48000);
    ~OpenAlAudio() override;

    int sampleRate() const override;
    void SetSampleRate(int hertz) override;
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetClip(VoiceId voice, const AudioClip* clip) override;
    void Play(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    bool IsPlaying(VoiceId voice) const override;
    float GetTime(VoiceId voice) const override;
    void SetTime(VoiceId voice, float seconds) override;
    void PlayOneShot(const AudioClip& clip, float volume, float pitch) override;

    // Loopback only: renders the next `frames` sample frames (left and right interleaved).
    std::vector<float> Render(int frames);

private:
    OpenAlAudio() = default;
    bool Start(ALCdevice_struct* device, bool loopback, int sampleRate);
    unsigned BufferFor(const AudioClip& clip);
    unsigned SourceOf(VoiceId voice) const;

    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    bool loopback_ = false;
    std::map<std::string, unsigned> buffers_;  // clip file -> buffer
    std::map<VoiceId, unsigned> voices_;       // voice -> source
    std::vector<unsigned> oneShots_;           // sources for one-shots
    VoiceId next_ = 1;
};

}  // namespace engine
