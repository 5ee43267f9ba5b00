// A room kind's icon on a book page: the kind's alternative icon while that option is on, else its icon.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class RoomType;

class SwapIconsForBookIcon : public engine::Component {
public:
    engine::AssetRef<RoomType> type;
    engine::Ref<engine::Image> image;  // its own object's when not set

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;
};

}  // namespace game
