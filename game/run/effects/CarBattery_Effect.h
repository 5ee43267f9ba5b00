// The car battery: the effects of the other passive items are switched on a second time while it is held
// (those held when it arrives, but for `excludingItems_OnStart`, and those gained later), so each acts twice;
// `excludingItems` are never doubled. A doubled item that is lost takes its second switch-on with it, and
// the battery lost switches off every second switch-on it made: nothing doubled stays behind.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/run/effects/EffectHooks.h"
#include "game/run/items/ItemEffect.h"

namespace game {

class CarBattery_Effect : public ItemEffect {
public:
    std::vector<engine::Ref<ItemEffect>> effects;  // the effects switched on a second time, in that order
    Args args;
    std::vector<engine::TemplateRef> excludingItems, excludingItems_OnStart;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& added) override;
    void OnEffectRemove(Args& removed) override;

    void OnItemAdd(Item* item);
    void OnItemRemove(Item* item);

private:
    static bool Lists(const std::vector<engine::TemplateRef>& list, const Item& item);
    // The item's effects before the first car battery among them.
    static std::vector<ItemEffect*> Doublable(Item& item);

    EffectHooks hooks{*this};
    std::vector<Args> effectArgs_;  // the arguments each doubled effect was switched on with, by index
};

}  // namespace game
