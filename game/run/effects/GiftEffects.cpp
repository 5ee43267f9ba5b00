// The effects that give items.
#include "game/run/effects/GiftEffects.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/effects/EffectSupport.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/player/IGameHud.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/pools/ItemPool.h"
#include "game/run/pools/ItemPoolController.h"

namespace game {

// --- the present ---

void Present_Effect::Read(engine::FieldReader& r) {
    // Gives the player items from the `trasure` pool: Present_Effect once at its switch-on,
    // LostSoul_Effect at each victory reached with `canUse` still true. That flag is set at the
    // switch-on and at levelStarted, and cleared by a damaging hit. The handlers are wired by
    // event, not by name: levelStarted runs OnVictory, which re-arms the flag, and onVictory runs
    // OnNewLevel, which gives the item.
    r.Field("gameUI_ItemShower_Element", gameUI_ItemShower_Element);
}

void Present_Effect::OnEffectAdd(Args& args) {
    // A continued run switches its items on again; without this return each load would give
    // another gift.
    if (IsGameLoaded()) return;
    const EffectParts parts(args);
    ItemPoolController* pools = RunPools();
    PlayerItemsController* items = parts.items();
    // Draws from the pool only when there is a player inventory to receive the item.
    Item* gift = pools && items ? pools->GetItemFromPool(ItemPoolType::trasure) : nullptr;
    if (!gift) return;
    items->AddItem(gift, args.external);
    OnEffectActivated.Invoke();
    // Index 1 selects the gift's text, since the list holds this item at 0 and the gift at 1.
    ShowItemPopup(parts.hud(), gameUI_ItemShower_Element, {args.item, gift}, true, 1);
}

// --- the lost soul ---

void LostSoul_Effect::Read(engine::FieldReader& r) {
    r.Field("gameUI_ItemShower_Element", gameUI_ItemShower_Element);
}

void LostSoul_Effect::OnEffectAdd(Args& args) {
    // Copied because the listeners need the player and hub long after this call.
    args_ = args;
    // An item gained during a level can pay out at that level's end, though its glow first comes
    // on at the next level start.
    canUse = true;
    item = args.item;
    const EffectParts parts(args);
    player = parts.player;
    poolController = RunPools();
    hooks.Begin();
    if (MainGameLevelMapController* hub = parts.hub) {
        hooks.On(hub, hub->levelStarted, [this] { OnVictory(); });
        hooks.On(hub, hub->onVictory, [this] { OnNewLevel(); });
    }
    if (PlayerHPController* hearts = parts.hearts())
        hooks.On(hearts, hearts->afterTakeDamage, [this](PlayerHPController::HpEventArgs& hit) {
            // A hit with no positive change does not count, and after the first real one the rest
            // return early.
            if (hit.change <= 0 || !canUse) return;
            canUse = false;
            SetGlow(false);
        });
}

void LostSoul_Effect::SetGlow(bool on) const {
    if (IGameHud* hud = EffectParts(args_).hud(); hud && item) hud->SetPassiveItemHighlight(*item, on);
}

void LostSoul_Effect::OnVictory() {
    canUse = true;
    SetGlow(true);
}

void LostSoul_Effect::OnNewLevel() {
    if (!canUse || !poolController) return;
    const ItemPool* treasure = poolController->GetPool(ItemPoolType::trasure);
    // Gathers templates, not instances, and leaves out active tools: a pool of one tool and two
    // passives gives two candidates.
    std::vector<const engine::Template*> passives;
    if (treasure)
        for (const engine::TemplateRef& entry : treasure->items)
            if (const Item* data = ItemHolder_SO::ItemOf(entry.Get()); data && !data->isUseItem)
                passives.push_back(entry.Get());
    PlayerItemsController* items = player && player->itemsController ? player->itemsController.Get() : nullptr;
    if (passives.empty() || !items) return;
    const engine::Template* chosen =
        passives[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(passives.size())))];
    Item* gift = world().Instantiate<Item>(*chosen, &items->gameObject());
    if (!gift) return;
    items->AddItem(gift, {player.Get(), EffectParts(args_).hub, {0, 0}});
    // The template was picked straight from the pool's list, not through GetItemFromPool, so the
    // controller is told here.
    poolController->OnItemPooled(chosen);
    OnEffectActivated.Invoke();
    ShowItemPopup(EffectParts(args_).hud(), gameUI_ItemShower_Element, {item.Get(), gift}, true, 1);
}

ENGINE_COMPONENT(Present_Effect);
ENGINE_COMPONENT(LostSoul_Effect);

}  // namespace game
