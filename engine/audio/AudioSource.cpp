// Audio sources over the world's audio backend.
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

// Keeps a source's settings in its own fields and mirrors them to a backend voice made on first
// need. Setters store the value before they ask for the voice, so it is kept even while the world
// has no Audio service, and Voice() hands all stored settings to a new voice. The position and
// playing state live only in the backend.
void AudioSource::Read(FieldReader& r) {
    r.Field("clip", clip_);
    r.Field("volume", volume_);
    r.Field("pitch", pitch_);
    r.Field("loop", loop_);
    r.Field("playOnAwake", playOnAwake_);
}

AudioBackend* AudioSource::Backend() const {
    const Audio* audio = world().Service<Audio>();
    return audio ? &audio->backend() : nullptr;
}

VoiceId AudioSource::Voice() {
    AudioBackend* b = Backend();
    // Returning 0 for "no voice" lets callers test the id in their if and do nothing in a silent
    // world.
    if (!b) return 0;
    // An id belongs to the backend that gave it, so a changed backend means a new, stopped voice.
    if (voice_ == 0 || voiceBackend_ != b) {
        voice_ = b->CreateVoice();
        voiceBackend_ = b;
        b->SetClip(voice_, clip_.Get());
        b->SetVolume(voice_, volume_);
        b->SetPitch(voice_, pitch_);
        b->SetLoop(voice_, loop_);
    }
    return voice_;
}

void AudioSource::Awake() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDestroy() {
    // The stored backend pointer is followed only if it is still the world's current backend.
    if (voice_ != 0 && voiceBackend_ == Backend()) voiceBackend_->DestroyVoice(voice_);
    voice_ = 0;
}

void AudioSource::SetClip(AudioClip* clip) {
    clip_.Set(clip);
    if (VoiceId v = Voice()) Backend()->SetClip(v, clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp(volume, 0, 1);
    if (VoiceId v = Voice()) Backend()->SetVolume(v, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (VoiceId v = Voice()) Backend()->SetPitch(v, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (VoiceId v = Voice()) Backend()->SetLoop(v, loop_);
}

void AudioSource::Play() {
    if (VoiceId v = Voice()) Backend()->Play(v);
}

void AudioSource::Pause() {
    if (VoiceId v = Voice()) Backend()->Pause(v);
}

void AudioSource::Stop() {
    if (VoiceId v = Voice()) Backend()->Stop(v);
}

bool AudioSource::isPlaying() const {
    const AudioBackend* b = Backend();
    // Queries make no voice: a source that was never used just reports that it is not playing.
    return b && voice_ != 0 && voiceBackend_ == b && b->IsPlaying(voice_);
}

float AudioSource::time() const {
    const AudioBackend* b = Backend();
    return b && voice_ != 0 && voiceBackend_ == b ? b->GetTime(voice_) : 0;
}

void AudioSource::SetTime(float seconds) {
    if (VoiceId v = Voice()) Backend()->SetTime(v, seconds);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    // Needs no voice of its own: volume 0.5 with scale 0.5 plays at 0.25, at the source's pitch.
    if (AudioBackend* b = Backend()) b->PlayOneShot(clip, volume_ * volumeScale, pitch_);
}

ENGINE_COMPONENT(AudioSource);

}  // namespace engine
