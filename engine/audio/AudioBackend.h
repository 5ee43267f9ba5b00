// AudioBackend: where sounds play. Voices are players that keep a clip, a volume, a pitch and a position
// (music, looping sources); one-shots play a clip once and are forgotten. The real backend is OpenAL Soft;
// RecordingAudio keeps a log of what was played and simulates positions, for tests.
#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = int;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // The output's sample rate; setting it keeps the rest of the output configuration.
    virtual int sampleRate() const = 0;
    virtual void SetSampleRate(int hertz) = 0;

    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;
    virtual void SetClip(VoiceId voice, const AudioClip* clip) = 0;  // stops the voice
    virtual void Play(VoiceId voice) = 0;  // from its position (a finished voice from 0)
    virtual void Pause(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;  // and back to the start
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual float GetTime(VoiceId voice) const = 0;  // seconds into the clip
    virtual void SetTime(VoiceId voice, float seconds) = 0;

    virtual void PlayOneShot(const AudioClip& clip, float volume, float pitch) = 0;

    // Once per frame with the real time that passed.
    virtual void Update(float realSeconds) { (void)realSeconds; }
};

}  // namespace engine
