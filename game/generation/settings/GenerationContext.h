// What level generation reads from the rest of the game: the player's working hearts and the easy-mode
// option (overflow patcher), the current campaign step and level (challenge generators), the board grid and
// hand-placed tutorial rooms (scene-built levels), and the world in which it may create scene objects (the
// error room's controller). Each query has a plain default, so generation runs and is tested on its own; the
// game installs a context that answers from its controllers for the length of a generation call.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class DataAsset;
class GameObject;
class World;
}  // namespace engine

namespace game {

class GridMap;
class Room_Figure;
class RoomType;

// A room view placed by hand in a scene, read by the scene-built level generator.
struct HandPlacedRoom {
    engine::GameObject* object = nullptr;  // deactivated once read
    engine::Vec3 worldPosition;
    const Room_Figure* figure = nullptr;
    const RoomType* type = nullptr;
    int distance = 0;
    engine::Vec2Int parentDirection;  // (0,0) marks the start room
};

class GenerationContext {
public:
    virtual ~GenerationContext() = default;

    // Red plus blue hearts of the player; no player means no limit from hearts.
    virtual int GetWorkingHp() const { return INT_MAX; }
    virtual bool IsEasyMode() const { return false; }
    // The asset id of the level being played, empty outside a run.
    virtual std::string GetCurentLevelId() const { return {}; }
    // The campaign step that loaded the level (a progression action asset), or null.
    virtual const engine::DataAsset* GetPreviousAction() const { return nullptr; }
    virtual const GridMap* GetBoardGrid() const { return nullptr; }
    // The hand-placed rooms of the current tutorial level, in scene order.
    virtual std::vector<HandPlacedRoom> GetTutorialRooms() const { return {}; }

    // The context installed for the running generation call, or the plain default.
    static const GenerationContext& Current();
    // The world in which the running generation call may create objects, or null.
    static engine::World* CurrentWorld();
};

// Installs a context (and a world) for its lifetime; the previous one comes back after.
class GenerationScope {
public:
    GenerationScope(const GenerationContext& context, engine::World* world);
    ~GenerationScope();
    GenerationScope(const GenerationScope&) = delete;
    GenerationScope& operator=(const GenerationScope&) = delete;

private:
    const GenerationContext* previousContext_;
    engine::World* previousWorld_;
};

}  // namespace game
