// Finding the HUD and its game layer.
#include "game/run/player/IGameHud.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace game {

// Searches the scene anew on each call and keeps no pointer to the HUD; the layer lookup falls
// back to the canvases when there is no HUD or its holder is null, and may itself give null.
IGameHud* IGameHud::Find(const engine::World& world) {
    return world.FindObjectOfType<IGameHud>(true);
}

engine::GameObject* IGameHud::GameLayer(const engine::World& world) {
    if (const IGameHud* hud = Find(world))
        if (engine::GameObject* layer = hud->GetCanvasHolder(UIRenderType::GameUI)) return layer;
    for (engine::Canvas* canvas : world.FindObjectsOfType<engine::Canvas>(true))
        if (canvas->layer == engine::CanvasLayer::GameUI) return &canvas->gameObject();
    return nullptr;
}

}  // namespace game
