// The boss rush's sound, on the rush's template beside its BossRushController: the switch sound for every
// switch between several boards, a new song (a little way in) after every action, and the rush's music pitch
// while it lasts (the pitch from before the rush comes back when it ends).
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace game {

class BossRushSound : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> switchClip;

    void Read(engine::FieldReader& r) override;

protected:
    void Awake() override;

private:
    void SetPitch(float pitch);
    void RestorePitch();

    float pitchBefore_ = 1;
    bool pitchChanged_ = false;
};

}  // namespace game
