// One small room of the transition screen's strip: a room image and the bridge to the next room, tinted
// together with the colour of the step's level. Its type lets challenges take shops or treasure rooms off the
// strip.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class TransitionRoom : public engine::Component {
public:
    enum class Type : std::int32_t { regular = 0, treasure = 1, shop = 2 };

    Type type = Type::regular;
    engine::Ref<engine::Image> room;
    engine::Ref<engine::Image> bridge;

    void Read(engine::FieldReader& r) override;

    void SetColor(engine::Color color);
    bool IsType(Type t) const { return type == t; }
};

}  // namespace game

template <>
struct engine::EnumNames<game::TransitionRoom::Type> {
    using T = game::TransitionRoom::Type;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"regular", T::regular}, {"treasure", T::treasure}, {"shop", T::shop}};
};
