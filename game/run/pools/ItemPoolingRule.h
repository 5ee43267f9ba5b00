// A condition on an item template for being drawn from a pool, as a part of the item's object: a draw takes
// only the items whose every rule allows them (unless no item of the pool is allowed).
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Template;
}  // namespace engine

namespace game {

class PlayerItemsController;

class ItemPoolingRule : public engine::Component {
public:
    struct PoolRulesArgs {
        game::PlayerItemsController* PlayerItemsController = nullptr;
    };

    virtual bool CanPool(const PoolRulesArgs& args) const = 0;

    // Whether every rule of an item template allows it, asked in order (the first refusal stops).
    static bool AllAllow(const engine::Template& item, const PoolRulesArgs& args);
};

}  // namespace game
