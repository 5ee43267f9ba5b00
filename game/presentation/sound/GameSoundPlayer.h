// The player of every sound effect: one audio source that the sound hub plays one-shots on. The first player
// to start registers with the hub; a later one removes its own object.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GameSoundPlayer : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;  // own object's when not set

    void Read(engine::FieldReader& r) override;

    void SetVolume(float volume);
    void PlaySound(const engine::AudioClip& clip, float volumeScale);

protected:
    void Awake() override;
    // Registers and takes the options' sound volume.
    void Start() override;
};

}  // namespace game
