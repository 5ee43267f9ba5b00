// The HUD's row of secret-room counters: one element per counter of the level's GameRoomCounter, rebuilt at
// every level set-up (and whenever the boss rush shows another board) and updated as rooms are found. A level with many kinds gets its counters in more rows
// and smaller, so that they stay inside the room the HUD leaves them (`area`). It relays the elements' hovers (the room description
// listens), keeps one tip shown at a time, and lets the level's input cycle through the counters and open
// the cycled kind's book page.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/run/challenges/IHiddenCounts.h"

namespace game {

class GameRoomCounter;
class MainGameLevelMapController;
class RoomCounterUIElement;
class RoomType;
class SecretRoomTipsController;

// How many counters go in a row and at what scale, so that `count` elements, `step` apart along a row and
// between rows, fit `area`: of one to `maxRows` rows, the layout that keeps them largest (never above full
// size; fewer rows on a tie). An empty area keeps them all in one row at full size.
struct CounterRows {
    int perRow = 0;
    float scale = 1;
};
CounterRows FitCounterRows(int count, engine::Vec2 step, engine::Vec2 area, int maxRows);

class UnlockedRoomsCounterUIController : public engine::Component, public IHiddenCounts {
public:
    engine::TemplateRef counterPrefab;  // the element template
    engine::Vec2 spacing{72, 0};        // from one element's place to the next
    float rowSpacing = 40;              // from one row down to the next
    engine::Vec2 area;                  // the room left for the counters; zero: one row, never scaled
    int maxRows = 2;
    engine::Ref<MainGameLevelMapController> main;
    engine::Ref<GameRoomCounter> counter;
    std::vector<engine::Ref<RoomCounterUIElement>> roomCounterUIs;  // in the counters' order
    engine::Ref<RoomCounterUIElement> Selected;                     // the element last hovered
    engine::Ref<SecretRoomTipsController> roomTipsConteroller;      // the board's when not set
    engine::Event<RoomCounterUIElement&> onRoomCounterHover, onRoomCounterHoverEnd;
    int cycleIndex = -1;        // the element reached by cycling, -1 for none
    bool isHiddenMode = false;  // every element shows "?/?"

    void Read(engine::FieldReader& r) override;

    void SetUp();
    void UpdateUI();
    void DeleteAll();
    void OnObjectHove(RoomCounterUIElement& element);
    void CycleRoomInfo();
    void OpenCurentPage();
    // The blind challenge: every element, now and after every rebuild, shows "?/?".
    void HideCounts() override;

protected:
    void Start() override;

private:
    RoomCounterUIElement* Cycled() const;
};

}  // namespace game
