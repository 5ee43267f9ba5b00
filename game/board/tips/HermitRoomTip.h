// The distance tip: at each free cell behind a single door, the distance from the start reached through that
// door; the farthest cells are green (with `useReverseValues` the nearest ones). Cells that two doors reach,
// or that a wall touches, get a plain marker.
#pragma once

#include "engine/core/Template.h"
#include "game/board/tips/SceretRoomTipBase.h"

namespace game {

class HermitRoomTip : public SceretRoomTipBase {
public:
    bool useReverseValues = false;
    float tileAppearDealy = 0.05f;  // seconds between two markers
    bool useHermitLoop = true;      // whether showing the tip puts markers on the board
    int max = 0;                    // the top score
    TipScores list;
    engine::TemplateRef flag_prefab;  // the number marker (a NumberFlag)

    void Read(engine::FieldReader& r) override;
    // Sorts the map's rooms by distance and scores its cells.
    void OnSetUp() override;
    void GetDistances(const LevelMap& map);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace game
