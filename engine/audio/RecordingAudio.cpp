// The headless audio backend's log and clock.
#include "engine/audio/RecordingAudio.h"

#include <cmath>

namespace engine {

// Simulates playback with no device: voices sit in a map by id, a control changes the voice's
// state and then logs a record, and Update moves the positions on. Controls given an unknown id
// change nothing and log nothing. Creating or destroying a voice, or a clip reaching its end,
// leaves no record either.
RecordingAudio::Voice* RecordingAudio::Find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void RecordingAudio::Note(AudioRecord::Kind kind, VoiceId voice, float value) {
    const Voice* v = Find(voice);
    // Logs the clip the voice holds at this moment, so SetClip has to assign the new clip before
    // it calls here.
    records_.push_back({kind, voice, v && v->clip ? v->clip->name() : "", value});
}

void RecordingAudio::SetSampleRate(int hertz) {
    sampleRate_ = hertz;
    records_.push_back({AudioRecord::Kind::SampleRate, 0, "", static_cast<float>(hertz)});
}

VoiceId RecordingAudio::CreateVoice() {
    // Ids count up and are not reused, so a destroyed voice's id stays unknown, and 0 stays free
    // for one-shots and the output.
    voices_[next_] = Voice{};
    return next_++;
}

void RecordingAudio::SetClip(VoiceId voice, const AudioClip* clip) {
    if (Voice* v = Find(voice)) {
        v->clip = clip;
        v->playing = false;
        v->time = 0;
        Note(AudioRecord::Kind::Clip, voice, 0);
    }
}

void RecordingAudio::Play(VoiceId voice) {
    // Without a clip the call is ignored and not logged.
    if (Voice* v = Find(voice); v && v->clip) {
        // SetTime can leave a voice exactly at the end; playing from 3 s in a 3 s clip starts over
        // and logs 0.
        if (v->time >= v->clip->length) v->time = 0;
        v->playing = true;
        Note(AudioRecord::Kind::Play, voice, v->time);
    }
}

void RecordingAudio::Pause(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        v->playing = false;
        Note(AudioRecord::Kind::Pause, voice, v->time);
    }
}

void RecordingAudio::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        v->playing = false;
        v->time = 0;
        Note(AudioRecord::Kind::Stop, voice, 0);
    }
}

void RecordingAudio::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) {
        v->volume = volume;
        Note(AudioRecord::Kind::Volume, voice, volume);
    }
}

void RecordingAudio::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) {
        v->pitch = pitch;
        Note(AudioRecord::Kind::Pitch, voice, pitch);
    }
}

void RecordingAudio::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) {
        v->loop = loop;
        Note(AudioRecord::Kind::Loop, voice, loop ? 1.0f : 0.0f);
    }
}

bool RecordingAudio::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing;
}

float RecordingAudio::GetTime(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.time;
}

void RecordingAudio::SetTime(VoiceId voice, float seconds) {
    if (Voice* v = Find(voice)) {
        const float length = v->clip ? v->clip->length : 0;
        // Limits the position to the clip: 5 s in a 3 s clip becomes 3, and with no clip it
        // becomes 0.
        v->time = std::fmax(0.0f, std::fmin(seconds, length));
        Note(AudioRecord::Kind::Seek, voice, v->time);
    }
}

// The pitch is not kept in the record.
void RecordingAudio::PlayOneShot(const AudioClip& clip, float volume, float) {
    records_.push_back({AudioRecord::Kind::OneShot, 0, clip.name(), volume});
}

void RecordingAudio::Update(float realSeconds) {
    for (auto& [id, v] : voices_) {
        if (!v.playing || !v.clip) continue;
        // Pitch scales the clock: 0.5 s of real time at pitch 2 moves the position by 1 s.
        v.time += realSeconds * v.pitch;
        const float length = v.clip->length;
        if (v.time < length) continue;
        if (v.loop && length > 0) {
            // Keeps the overshoot, so 3.2 s in a 3 s loop goes on at 0.2, even after a frame
            // longer than the clip. The length check above keeps fmod from dividing by zero.
            v.time = std::fmod(v.time, length);
        } else {
            v.time = 0;  // a finished voice rests at the start, as a stopped one does
            v.playing = false;
        }
    }
}

std::vector<AudioRecord> RecordingAudio::RecordsOf(AudioRecord::Kind kind) const {
    std::vector<AudioRecord> out;
    for (const AudioRecord& r : records_)
        if (r.kind == kind) out.push_back(r);
    return out;
}

}  // namespace engine
