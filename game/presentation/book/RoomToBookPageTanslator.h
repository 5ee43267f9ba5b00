// The book's map from a room kind to its page in the rooms chapter (designer data).
#pragma once

#include <vector>

#include "engine/core/Assets.h"

namespace game {

class RoomType;

class RoomToBookPageTanslator : public engine::DataAsset {
public:
    struct RoomToPageHolder {
        engine::AssetRef<game::RoomType> RoomType;
        int pageId = 0;

        void Read(engine::FieldReader& r);
    };

    std::vector<RoomToPageHolder> holders;

    void Read(engine::FieldReader& r) override { r.Required("holders", holders); }

    // The page of the first holder of the kind, else -1.
    int GetRoomPage(const RoomType* kind) const;
};

}  // namespace game
