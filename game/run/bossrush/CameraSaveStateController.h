// The board camera's place and zoom, kept per board by the boss rush: each board comes back where the player
// left it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class CameraSaveStateController : public engine::Component {
public:
    struct SaveData {
        engine::Vec3 cameraPos;
        float cameraSize = 5;  // the orthographic size
    };

    engine::Ref<engine::Camera> Camera;  // own object's

    void Save(SaveData& record) const;
    // False (and nothing changes) without a record.
    bool Load(const SaveData* record);

protected:
    void Awake() override;
};

}  // namespace game
