// A kind of heart: red (a filled container), empty (a container that lost its heart) or blue (an extra heart
// without a container). One data asset per kind; the hearts list holds references to these shared assets.
// In content the kind is the field "hpType", since "type" names the asset's class.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/graphics/Sprite.h"

namespace game {

// Also the display and storage order of the hearts list.
enum class HpType : std::int32_t { red = 0, empty = 1, blue = 2 };

class HpObject : public engine::DataAsset {
public:
    std::string Name;
    HpType type = HpType::red;
    engine::AssetRef<engine::Sprite> sprite;
    int shopPrice = 0;  // the price of a heart of this kind in the shop

    void Read(engine::FieldReader& r) override {
        r.Required("Name", Name);
        r.Required("hpType", type);
        r.Field("sprite", sprite);
        r.Field("shopPrice", shopPrice);
    }
};

}  // namespace game

template <>
struct engine::EnumNames<game::HpType> {
    static constexpr std::pair<std::string_view, game::HpType> values[] = {
        {"red", game::HpType::red}, {"empty", game::HpType::empty}, {"blue", game::HpType::blue}};
};
