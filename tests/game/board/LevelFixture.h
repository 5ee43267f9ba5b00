// A small level scene built in code for the board's tests: the board hub with its unlock grid, counters,
// marks (a marker tilemap and three flag templates), renderer, input, (explosions) and size controller, a
// stand-in player (or the caller's own), the victory relay, an optional victory text and a HUD button, in a
// world with the headless presentation and a manual clock. Maps come from the board test kit and are set up
// with SetUpLevel(map).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "engine/render/Tilemap.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameRoomCounter.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/board/hub/ILevelPlayer.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/input/GameLevelInputManager.h"
#include "game/map/LevelMap.h"
#include "tests/game/board/BoardTestKit.h"

namespace board_tests {

// Records what the board hub hands to the player and dies on demand.
class StandInPlayer : public engine::Component, public game::ILevelPlayer {
public:
    struct Call {
        std::string what;
        Vec2Int cell;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    int heals = 0;
    engine::Event<> afterDeath;

    void SwitchActiveItem(game::MainGameLevelMapController&, Vec2Int c) override {
        calls.push_back({"switch", c});
    }
    void UseCurentItem(game::MainGameLevelMapController&, Vec2Int c) override { calls.push_back({"use", c}); }
    void UseCurentItem_Alt(game::MainGameLevelMapController&, Vec2Int c) override {
        calls.push_back({"alt", c});
    }
    void HealToFullRedHP() override { ++heals; }
    void AddAfterDeathListener(const engine::Object& owner, std::function<void()> l) override {
        afterDeath.Add(owner, std::move(l));
    }
};

class LevelFixture {
public:
    struct Options {
        bool withVictoryText = false;
        std::string extraObjects;                       // scene object descriptions appended to the scene
        bool standInPlayer = true;                      // false: `extraObjects` holds the player
        bool withExplosions = false;                    // an ExplosionController under the board hub
        std::function<void(engine::Content&)> prepare;  // adds assets and templates before the scene loads
    };
    explicit LevelFixture(bool withVictoryText = false) : LevelFixture(VictoryText(withVictoryText)) {}
    explicit LevelFixture(const Options& options);
    static Options VictoryText(bool with) {
        Options o;
        o.withVictoryText = with;
        return o;
    }
    ~LevelFixture() { world->Shutdown(); }

    void Step(int frames = 1) { driver->Frames(frames); }
    void StepSeconds(double seconds) { driver->RunFor(seconds); }
    engine::GameObject* Find(std::string_view path) const { return world->Find(path); }
    // Sets a level up on an existing map, as the boss rush and the tests do (SetUpComplete raised).
    void SetUpLevel(std::shared_ptr<game::LevelMap> map) { hub->SetUpLevel(std::move(map), true); }
    // A map drawn as text with the kit's legend: 'O' ordinary, 's' start, 'a' / 'b' secret kinds.
    std::shared_ptr<game::LevelMap> Map(const std::vector<std::string>& rows);

    engine::Content content{"."};
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::HeadlessPresentation> present;
    std::unique_ptr<engine::HeadlessDriver> driver;
    Kit kit;
    game::RoomType& kindA = kit.Kind(12, "Secret", true);
    game::RoomType& kindB = kit.Kind(16, "RedSecret", true);
    game::RoomType& start = kit.Kind(2, "Start");

    game::MainGameLevelMapController* hub = nullptr;
    game::GameMapRoomUnlockController* unlock = nullptr;
    game::GameRoomCounter* counter = nullptr;
    game::GameTilemapController* marks = nullptr;
    game::LevelMapRenderer* renderer = nullptr;
    game::GameLevelInputManager* input = nullptr;
    StandInPlayer* player = nullptr;
};

}  // namespace board_tests
