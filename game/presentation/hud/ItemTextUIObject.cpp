// The item description panel.
#include "game/presentation/hud/ItemTextUIObject.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/run/items/Item.h"

namespace game {

namespace {
// Fills the panel's optional texts from an item. SetUp takes the name and description ids from the
// item, the active or passive id from the panel's own pair, and the rarity id from the table here,
// then looks each up as a string. The two arrays run in parallel and are indexed by the rarity's
// number, so a new rarity needs an entry in both and a change to each literal 3 below.
const char* const kRarityKeys[] = {"ItemRarity_Common", "ItemRarity_Rare", "ItemRarity_Epic"};
const char* const kRarityTexts[] = {"Common", "Rare", "Epic"};
}  // namespace

void ItemTextUIObject::Read(engine::FieldReader& r) {
    r.Field("itemName", itemName);
    r.Field("itemDescription", itemDescription);
    r.Field("itemRarity", itemRarity);
    r.Field("itemActive", itemActive);
    r.Field("offsetSide", offsetSide);
    r.Field("commonColor", commonColor);
    r.Field("rareColor", rareColor);
    r.Field("epicColor", epicColor);
}

std::vector<LocalizedString> ItemTextUIObject::OnLocalizationCollection() const {
    std::vector<LocalizedString> texts;
    for (size_t i = 0; i < 3; ++i) texts.push_back({kRarityKeys[i], kRarityTexts[i]});
    return texts;
}

std::vector<std::string> ItemTextUIObject::GetLocalizationIDs() const {
    return {kRarityKeys[0], kRarityKeys[1], kRarityKeys[2]};
}

void ItemTextUIObject::SetUp(const Item& item) {
    const std::vector<std::string> ids = item.GetLocalizationIDs();
    // The item's first id is its name and the second its description; when the list is shorter,
    // the text keeps what it showed before.
    if (itemName && !ids.empty()) itemName->SetText(MainLocalizationController::GetString(ids[0]));
    if (itemDescription && ids.size() > 1)
        itemDescription->SetText(MainLocalizationController::GetString(ids[1]));
    if (itemActive)
        itemActive->SetText(MainLocalizationController::GetString(activeLoccalIds[item.isUseItem ? 0 : 1]));
    if (itemRarity) {
        const auto rarity = static_cast<size_t>(item.rarity);
        // A number outside the table, a negative one included since the cast makes it huge, falls
        // back to entry 0.
        itemRarity->SetText(MainLocalizationController::GetString(kRarityKeys[rarity < 3 ? rarity : 0]));
        itemRarity->color = RarityColor(item);
    }
}

engine::Color ItemTextUIObject::RarityColor(const Item& item) const {
    switch (item.rarity) {
        case Item::ItemRarity::epic:
            return epicColor;
        case Item::ItemRarity::rare:
            return rareColor;
        // Common, and a value outside the enum, ends at commonColor, which agrees with the
        // fallback to entry 0 in SetUp.
        case Item::ItemRarity::common:
            break;
    }
    return commonColor;
}

ENGINE_COMPONENT(ItemTextUIObject);

}  // namespace game
