// The shared item description panel: an item's name, description, whether it is active or passive, and its
// rarity in the rarity's colour. Each text is optional; the item pop-ups, the item windows and the item
// collection show items with it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/ILocalizationCollectable.h"

namespace game {

class Item;

class ItemTextUIObject : public engine::Component, public ILocalizationCollectable {
public:
    enum class OffsetSide : std::int32_t { None = 0, Top = 1, Top_Right = 2 };

    engine::Ref<engine::Text> itemName, itemDescription, itemRarity, itemActive;
    OffsetSide offsetSide = OffsetSide::None;
    engine::Color commonColor{1, 1, 1, 1}, rareColor{0.4f, 0.7f, 1, 1}, epicColor{0.8f, 0.5f, 1, 1};
    std::array<std::string, 2> activeLoccalIds{"Active_Item", "Passive_Item"};

    void Read(engine::FieldReader& r) override;

    std::vector<LocalizedString> OnLocalizationCollection() const override;
    std::vector<std::string> GetLocalizationIDs() const override;
    bool SkipLocalization() const override { return false; }

    // Fills every text that is set from the item, in the current language.
    virtual void SetUp(const Item& item);
    // The colour of the item's rarity.
    engine::Color RarityColor(const Item& item) const;
};

}  // namespace game

template <>
struct engine::EnumNames<game::ItemTextUIObject::OffsetSide> {
    using T = game::ItemTextUIObject::OffsetSide;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"None", T::None}, {"Top", T::Top}, {"Top_Right", T::Top_Right}};
};
