// Small components that tie a scene to the application: the frame rate, the version label and lining
// hand-placed objects up with the board's cells.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GridMap;

// Holds the game at 60 frames a second, when created.
class LoackFpsController : public engine::Component {
protected:
    void Awake() override;
};

// Shows the game's version in the label on its own object, when it starts.
//   "components": [{"type": "Text"}, {"type": "TextLabel"}, {"type": "VersionText"}]
class VersionText : public engine::Component {
protected:
    void Start() override;
};

// Moves each child, when created, to the centre of the board cell under it (its own z kept on top of the
// cell's), so that objects placed by hand in a scene sit on the cells.
class SnapChildrenToGrid : public engine::Component {
public:
    engine::Ref<GridMap> grid;
    void Read(engine::FieldReader& r) override;

protected:
    void Awake() override;
};

}  // namespace game
