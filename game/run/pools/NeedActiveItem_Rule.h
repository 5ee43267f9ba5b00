// The rule of items that only make sense beside a second active item: the player must hold an active item
// other than the pickaxe.
#pragma once

#include "engine/core/Template.h"
#include "game/run/pools/ItemPoolingRule.h"

namespace game {

class NeedActiveItem_Rule : public ItemPoolingRule {
public:
    engine::TemplateRef pickaxe;  // the pickaxe's item template

    void Read(engine::FieldReader& r) override;
    bool CanPool(const PoolRulesArgs& args) const override;
};

}  // namespace game
