// The cursor tile's pulse: the tile swells and shrinks once a second of game time. Items that are selected
// may make the pulse wider or faster.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class SelecTileAnim : public engine::Component {
public:
    float dif = 0.2f;             // the largest growth of the scale, before dif_mult
    float dif_mult = 1;           // set by items
    engine::Vec3 start{1, 1, 1};  // the scale at rest
    float speed = 1;
    float speed_mult = 1;  // set by items

    void Read(engine::FieldReader& r) override;

    void SetAnimParams(float difMult, float speedMult) {
        dif_mult = difMult;
        speed_mult = speedMult;
    }
    void SetAnimParams_default() { SetAnimParams(1, 1); }
    // The pulse at a game time: with t the time's fraction less one half, clamp((0.5 - 2t²) x speed x
    // speed_mult, 0, 1); with the defaults it rises to 0.5 at the middle of every second.
    float Lerp_Func(double gameTime) const;

protected:
    void Update() override;
};

}  // namespace game
