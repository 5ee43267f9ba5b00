// Which secret-room tips a level allows, and which kinds its counters mark as special. Campaign help data
// names one per step.
#pragma once

#include <vector>

#include "engine/core/Assets.h"

namespace game {

class RoomType;

class LevelTipsHolder : public engine::DataAsset {
public:
    std::vector<engine::AssetRef<RoomType>> available;  // kinds whose tips the level allows
    std::vector<engine::AssetRef<RoomType>> special;    // kinds whose counters show a special border

    void Read(engine::FieldReader& r) override;

    bool IsAvailable(const RoomType* kind) const { return Contains(available, kind); }
    bool IsSpecial(const RoomType* kind) const { return Contains(special, kind); }

private:
    static bool Contains(const std::vector<engine::AssetRef<RoomType>>& kinds, const RoomType* kind);
};

}  // namespace game
