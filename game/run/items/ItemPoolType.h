// The kinds of item pools: the treasure rooms' and the shops'.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Fields.h"

namespace game {

enum class ItemPoolType : std::int32_t { trasure = 0, shop = 1 };

}  // namespace game

template <>
struct engine::EnumNames<game::ItemPoolType> {
    static constexpr std::pair<std::string_view, game::ItemPoolType> values[] = {
        {"trasure", game::ItemPoolType::trasure}, {"shop", game::ItemPoolType::shop}};
};
