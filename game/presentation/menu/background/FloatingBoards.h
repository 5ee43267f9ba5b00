// The small boards of rooms that drift across the main menu's background: a floater that moves its child
// board and ends it after a while, the board (FloatingLevel: its room views, dimmed and put behind for far
// layers) and SnapLevelsToGrid, which lines a hand-placed board's rooms up with the cells.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class GridMap;
class Room_GM_TypeHolder;

// Moves its object by `direction` x `speed` a second.
class FloatInDirection : public engine::Component {
public:
    float speed = 1;
    engine::Vec3 direction{0, 1, 0};

    void Read(engine::FieldReader& r) override;
    // Ends its object after that many seconds.
    void SetTimer(float seconds);

protected:
    void Update() override;
};

class FloatingLevel : public engine::Component {
public:
    std::vector<engine::Ref<Room_GM_TypeHolder>> rooms;  // found among its children when created

    // Takes `dif` off the colour of every room's renderers (darker and fainter for far layers).
    void ChangeColor(engine::Color dif);
    // Lowers every room renderer's drawing order by `dif`.
    void ChangeOrderInLayer(int dif);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Color pendingColor_{0, 0, 0, 0};  // asked for before the board started
    int pendingOrder_ = 0;
};

class SnapLevelsToGrid : public engine::Component {
public:
    engine::Ref<FloatingLevel> level;
    engine::Ref<GridMap> grid;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
