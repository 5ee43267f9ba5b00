// RecordingAudio: the headless audio backend. It records every one-shot and every change to a voice, and
// moves voice positions on with the real time of each frame times the pitch, so tests read positions, ends of
// songs and pitch changes with no audio device.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioRecord {
    enum class Kind { OneShot, Play, Pause, Stop, Clip, Volume, Pitch, Loop, Seek, SampleRate };
    Kind kind;
    VoiceId voice = 0;  // 0 for one-shots and the output
    std::string clip;   // the clip's name where one is involved
    float value = 0;    // volume, pitch, position or rate
};

class RecordingAudio : public AudioBackend {
public:
    int sampleRate() const override { return sampleRate_; }
    void SetSampleRate(int hertz) override;
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override { voices_.erase(voice); }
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
    void Update(float realSeconds) override;

    const std::vector<AudioRecord>& records() const { return records_; }
    std::vector<AudioRecord> RecordsOf(AudioRecord::Kind kind) const;
    void ClearRecords() { records_.clear(); }

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        float volume = 1, pitch = 1, time = 0;
        bool loop = false, playing = false;
    };
    void Note(AudioRecord::Kind kind, VoiceId voice, float value);
    Voice* Find(VoiceId voice);

    std::map<VoiceId, Voice> voices_;
    std::vector<AudioRecord> records_;
    VoiceId next_ = 1;
    int sampleRate_ = 44100;
};

}  // namespace engine
