// AudioSource: a player of one clip at a time on an object (music, a sound effect player), with volume,
// pitch, looping and a play position; PlayOneShot plays any clip once over whatever it plays.
//   {"type": "AudioSource", "clip": "sounds/MusicA", "volume": 0.3, "loop": false, "playOnAwake": true}
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    void Read(FieldReader& r) override;

    const AudioClip* clip() const { return clip_.Get(); }
    void SetClip(AudioClip* clip);  // stops what played
    float volume() const { return volume_; }
    void SetVolume(float volume);  // 0 .. 1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // 1 = normal speed
    bool loop() const { return loop_; }
    void SetLoop(bool loop);

    void Play();
    void Pause();
    void UnPause() { Play(); }
    void Stop();
    bool isPlaying() const;
    float time() const;  // seconds into the clip
    void SetTime(float seconds);
    // Plays a clip once at volume() x volumeScale, beside the source's own clip.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AudioBackend* Backend() const;
    VoiceId Voice();

    AssetRef<AudioClip> clip_;
    float volume_ = 1, pitch_ = 1;
    bool loop_ = false, playOnAwake_ = false;
    VoiceId voice_ = 0;
    AudioBackend* voiceBackend_ = nullptr;
};

}  // namespace engine
