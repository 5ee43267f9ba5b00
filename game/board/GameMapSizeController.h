// The board size of the scene (and, once its owner completes it, the background painted with a red frame
// for enlarged boards). Minimal for now: the size and the registration.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace game {

class GameMapSizeController : public engine::Component {
public:
    static inline GameMapSizeController* Instance = nullptr;

    engine::Vec2Int curentMapSize{13, 13};

    void Read(engine::FieldReader& r) override { r.Field("curentMapSize", curentMapSize); }

protected:
    // The first one registers; a later one removes its own component.
    void Awake() override;
    void OnDisable() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace game
