// The wands.
#include "game/run/items/behaviours/Wands.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/run/items/behaviours/MagicWand_Agent.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

const Room* WandBehaviour::SecretRoomAt(const Args& args) {
    // Null covers three cases: no map, no room at the cell, or a room that is not secret. Both
    // wands treat each of them as a miss.
    const LevelMap* map = Map(args);
    const Room* room = map ? map->GetRoom(args.external.tilePos) : nullptr;
    return room && room->IsSecret() ? room : nullptr;
}

void WandBehaviour::Break(const Args& args) {
    Player* player = args.external.player;
    if (PlayerItemsController* items = player ? player->itemsController.Get() : nullptr)
        items->RemoveItem(args.item, args.external);
}

// --- the broken wand ---

void BrokenWand_Behaviour::Read(engine::FieldReader& r) {
    r.Field("smokePrefab", smokePrefab);
    r.Field("MagicWandSlectTileSprite", MagicWandSlectTileSprite);
}

void BrokenWand_Behaviour::OnUse(Args& args) {
    MainGameLevelMapController = args.external.mainGameController;
    game::MainGameLevelMapController* hub = MainGameLevelMapController.Get();
    if (const Room* room = SecretRoomAt(args); room && hub) {
        UncoverRoomsOfType(*hub, *room->type, smokePrefab.Get(), *this);
        EndUse(args);
        // Leaving here skips Break, which is what keeps the wand after a hit.
        return;
    }
    ShowForAWhile(args, smokePrefab, args.external.tilePos, 0.8f);
    EndUse(args);
    // Break follows EndUse, so the use is finished while the wand is still in the inventory.
    Break(args);
}

// --- the magic wand ---

void MagicWand_Behaviour::Read(engine::FieldReader& r) {
    r.Field("MagicWandSlectTileSprite", MagicWandSlectTileSprite);
    r.Field("agent_prefab", agent_prefab);
}

void MagicWand_Behaviour::OnUse(Args& args) {
    const Room* room = SecretRoomAt(args);
    MagicWand_Agent* agent = MagicWand_Agent::Instance;
    // The first magic wand creates the agent, even on a miss, since the agent also shows the
    // smoke. Later wands reuse it, so the kinds found gather in one list.
    if (!agent && agent_prefab) agent = world().Instantiate<MagicWand_Agent>(*agent_prefab);
    if (agent) {
        if (room) {
            // The kind must be remembered first: OnLevelStart goes through the remembered kinds,
            // so in the other order this room would stay covered until the next board. Kinds found
            // earlier are gone through again, but only their still-covered rooms change.
            agent->AddNewType(room->type);
            agent->OnLevelStart();
        } else {
            agent->CreateSmoke(args.external.tilePos);
        }
    }
    EndUse(args);
    Break(args);
}

ENGINE_COMPONENT(BrokenWand_Behaviour);
ENGINE_COMPONENT(MagicWand_Behaviour);

}  // namespace game
