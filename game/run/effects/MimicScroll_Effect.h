// The mimic scroll lends itself the effects of a random other passive item, a new one at every screen
// transition (the first at the first transition after it is gained): the mimic's effects are switched on
// with the scroll's arguments and its picture shown on the scroll's icon, and the last mimic's effects are
// switched off before the next one's go on. Candidates: the run's default items and the unlocked ones that
// are passive, not scrolls and not excluded. The mimic is not saved.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/run/effects/EffectHooks.h"
#include "game/run/items/ItemEffect.h"

namespace game {

class MimicScroll_Effect : public ItemEffect {
public:
    std::vector<const engine::Template*> itemsToMimic;      // an item in both lists stands twice
    engine::AssetRef<engine::DataAsset> UnlockControllerData_SO;  // the unlocked-item registry (IUnlockedItems)
    Args args;
    engine::Ref<Item> instantiatedItem;  // the current mimic
    std::vector<engine::TemplateRef> excludingItems;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& added) override;
    void OnEffectRemove(Args& removed) override;

    void OnTransitionMiddle();
    void OnLevelEnd();
    void OnLevelStart();

private:
    bool CanMimic(const engine::Template* candidate) const;

    EffectHooks hooks{*this};
};

}  // namespace game
