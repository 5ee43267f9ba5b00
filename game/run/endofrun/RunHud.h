// Where the run finds its pieces of the HUD: the transition screen (the first in the scene), the end-of-run
// screens (by their object names "GameOverScreen" and "VictoryScreen") and the layer that level timers draw
// their text on (the HUD's game layer, or the first game-layer canvas of a scene without a HUD).
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class GameOverScreenController;
class ScreenTransitionController;

struct RunHud {
    // Each null when the scene has none.
    static ScreenTransitionController* TransitionScreen(const engine::World& world);
    static GameOverScreenController* DefeatScreen(const engine::World& world);
    static GameOverScreenController* VictoryScreen(const engine::World& world);
    static engine::GameObject* GameLayer(const engine::World& world);
};

}  // namespace game
