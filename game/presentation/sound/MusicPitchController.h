// A window's music pitch (the revive window slows the music down while it is open): ChangePitch keeps the
// music's pitch and sets the window's; ResetPitch puts back the kept pitch (or 1 with `useDefaultPitch`).
// A window that never changed the pitch leaves it alone when it resets.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GameSoundController;

class MusicPitchController : public engine::Component {
public:
    float targetPitch = 1;
    bool setOnStart = false;
    bool resetOnDisable = true;
    bool useDefaultPitch = false;
    engine::Ref<game::GameSoundController> GameSoundController;  // the hub's instance, taken when it starts
    float cashedPitch = 1;

    void Read(engine::FieldReader& r) override;

    void ChangePitch();
    void ResetPitch();

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::AudioSource* MusicSource() const;
    bool pitchCashed_ = false;  // ChangePitch kept a pitch that ResetPitch has not yet put back
};

}  // namespace game
