// The HUD's passive items: one icon per held passive item, in the order they were gained, in up to `maxRows`
// rows inside the panel's rectangle, each row above the last, smaller when many do not fit it (one row at
// full size when it has no size); whenever one of an item's effects fires (OnEffectActivated) its icon lights
// up for a moment, and effects may keep an icon lit or show another picture on it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Material.h"

namespace game {

class Item;
class PassiveItemUIElement;
class PlayerItemsController;

class PlayerPassiveItemsUIController : public engine::Component {
public:
    std::vector<engine::Ref<PassiveItemUIElement>> items;  // in the order the items were added
    engine::TemplateRef prefab;                            // the element template
    engine::Vec2 spacing{56, 0};
    int maxRows = 2;                                                 // from one element's place to the next
    engine::Ref<game::PlayerItemsController> PlayerItemsController;  // the player's, taken when it starts
    engine::AssetRef<engine::Material> highlight, defaultMat;
    float animHighlightTime = 1;

    void Read(engine::FieldReader& r) override;

    // An element for every passive item already held.
    void SetUp();
    void OnItemAdd(Item* item);
    void OnItemRemove(Item* item);
    // The element of that very item, else the first of an item with the same name (item effects fly icons
    // from it).
    PassiveItemUIElement* FindElement(const Item* item) const;
    PassiveItemUIElement* FindElement(const std::string& name) const;
    void SetHighlight(const Item* item, bool on);
    // The picture on the item's icon: `sprite`, or the item's own when null.
    void SetSprite(const Item* item, engine::Sprite* sprite);
    void StartHIghlightAnim(const Item* item);

protected:
    void Start() override;
    void Update() override;  // a panel that changed size (the screen turned) places its icons again

private:
    engine::Routine HIghlight_Co(engine::Ref<PassiveItemUIElement> element);
    void PlaceElements();
    // The element flashes whenever an effect of its item fires.
    void ListenToEffects(PassiveItemUIElement& element, bool listen);

    engine::Vec2 placedSize_;  // the panel's size when the icons were last placed
};

}  // namespace game
