// The duplicator.
#include "game/run/effects/Duplicator_Effect.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/run/effects/EffectSupport.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

// Listens for used tools and, by chance, starts a coroutine that forces the same use on a randomly
// drawn room. OnItemUsed filters and rolls; Repeat waits out `delay`, then checks item, board and
// level afresh, since each may have changed meanwhile. Both write `map`, and the value set after
// the wait is the one that counts.
void Duplicator_Effect::Read(engine::FieldReader& r) {
    r.Field("PickAxe", PickAxe);
    r.Field("chanceToActivate", chanceToActivate);
    r.Field("delay", delay);
}

void Duplicator_Effect::OnEffectAdd(Args& args) {
    hooks.Begin();
    items_ = EffectParts(args).items();
    if (PlayerItemsController* items = items_.Get())
        hooks.On(items, items->OnAfterItemUsed,
                 [this](Item& item, const Item::ItemExternalEventArgs& used) { OnItemUsed(item, used); });
}

void Duplicator_Effect::OnItemUsed(Item& item, const Item::ItemExternalEventArgs& used) {
    const Item* pickaxe = ItemHolder_SO::ItemOf(PickAxe.Get());
    // Compared by name; if the template yields no item, no tool is excluded.
    if (pickaxe && item.Name == pickaxe->Name) return;
    if (!map && used.mainGameController) map = used.mainGameController->LevelMap.get();
    // The comparison is strict: at 0.5, a roll of 0.49 repeats and 0.5 does not.
    if (engine::Random::Global().Value() < chanceToActivate) StartCoroutine(Repeat(&item, used));
}

// Both parameters are taken by value, because the coroutine outlives the event call whose
// references it was started with.
engine::Routine Duplicator_Effect::Repeat(engine::Ref<Item> item, Item::ItemExternalEventArgs used) {
    co_await engine::WaitForSeconds{delay};
    MainGameLevelMapController* hub = used.mainGameController;
    // The board now shown: a repeat never reaches into a board that is gone.
    if (hub && hub->LevelMap) map = hub->LevelMap.get();
    if (!item || !map || map->rooms.empty() || (hub && hub->IsLevelOver())) co_return;
    if (!items_ || !items_->HasItem(item.Get())) co_return;  // used up: nothing left to repeat
    engine::Random& random = engine::Random::Global();
    const Room* room = map->rooms[static_cast<size_t>(random.Range(0, static_cast<int>(map->rooms.size())))].get();
    // Redraws once, not in a loop, so a board with a single room still finishes, on that same
    // room.
    if (room->position == used.tilePos)
        room = map->rooms[static_cast<size_t>(random.Range(0, static_cast<int>(map->rooms.size())))].get();
    used.tilePos = room->position;
    item->Force_UseItem(used);
}

ENGINE_COMPONENT(Duplicator_Effect);

}  // namespace game
