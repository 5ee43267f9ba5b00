// Where the run finds its end-of-run screens: by their object names "GameOverScreen" and "VictoryScreen".
// (The transition screen and the layer that level timers draw on are found through ITransitionScreen::Find
// and IGameHud::GameLayer, lower in the run.)
#pragma once

namespace engine {
class World;
}  // namespace engine

namespace game {

class GameOverScreenController;

struct RunHud {
    // Each null when the scene has none.
    static GameOverScreenController* DefeatScreen(const engine::World& world);
    static GameOverScreenController* VictoryScreen(const engine::World& world);
};

}  // namespace game
