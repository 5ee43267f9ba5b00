// The duplicator: after a tool is used (not the pickaxe), by chance the same use happens again a moment later
// on the anchor of a random room of the board, with no test and no charge spent. A repeat is not repeated
// again, and a tool no longer held (used up by its use) or a level already over is not repeated at all.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/run/effects/EffectHooks.h"
#include "game/run/items/ItemEffect.h"

namespace game {

class LevelMap;
class PlayerItemsController;

class Duplicator_Effect : public ItemEffect {
public:
    engine::TemplateRef PickAxe;  // the item never repeated
    float chanceToActivate = 0.5f;
    float delay = 0.2f;  // seconds
    const LevelMap* map = nullptr;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args&) override { hooks.EndLast(); }

private:
    void OnItemUsed(Item& item, const Item::ItemExternalEventArgs& used);
    engine::Routine Repeat(engine::Ref<Item> item, Item::ItemExternalEventArgs used);

    EffectHooks hooks{*this};
    engine::Ref<PlayerItemsController> items_;
};

}  // namespace game
