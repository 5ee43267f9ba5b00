// A flag the player places on a board cell as a note; the component of a flag template names its kind. In
// content the kind is the field "flagType", since "type" names the component.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace game {

class GameMap_Flag : public engine::Component {
public:
    enum class FlagType : std::int32_t { Flag_1 = 0, Flag_2 = 1, Flag_3 = 2 };

    FlagType type = FlagType::Flag_1;

    void Read(engine::FieldReader& r) override { r.Field("flagType", type); }
};

}  // namespace game

template <>
struct engine::EnumNames<game::GameMap_Flag::FlagType> {
    using T = game::GameMap_Flag::FlagType;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"Flag_1", T::Flag_1}, {"Flag_2", T::Flag_2}, {"Flag_3", T::Flag_3}};
};
