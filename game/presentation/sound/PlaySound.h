// A sound on an object (a window, an item, a button): plays its clip through the sound hub under the clip's
// name, so components that share a clip share its cooldown. It can play when it starts, whenever it is
// enabled, and when it is disabled after having started.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace game {

class PlaySound : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> clip;
    float volumeScale = 1;  // not read: the sound table gives each clip its volume
    bool playOnStart = false;
    bool playOnEanble = false;
    bool playOnDisable = false;
    bool isStarted = false;

    void Read(engine::FieldReader& r) override;

    void Play();
    void Play(const engine::AudioClip* other);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
