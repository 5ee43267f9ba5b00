// The common tip: every free cell that doors of the ordinary rooms point at, best first, with the number of
// doors pointing there (walls count against a cell); with `useBlocking`, the number of walls instead.
#pragma once

#include "engine/core/Template.h"
#include "game/board/tips/SceretRoomTipBase.h"

namespace game {

class CommonRoomTip : public SceretRoomTipBase {
public:
    float tileAppearDealy = 0.05f;  // seconds between two markers
    bool useBlocking = false;
    TipScores list;
    engine::TemplateRef flag_prefab;  // the number marker (a NumberFlag)

    void Read(engine::FieldReader& r) override;
    // Sorts the map's rooms by distance and scores its cells.
    void OnSetUp() override;
    void GetDistances(const LevelMap& map) { list = CommonTipScores(map, useBlocking); }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace game
