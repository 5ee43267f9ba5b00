// The run's progression as the board's drawing and tips see it: the level data of the current campaign step
// and the tips its help data allows. GameProgressionController implements it; the board finds it in the scene
// when it needs it, and draws with its own defaults when there is none (tests, menus, practice).
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace game {

class LevelGeneratorParams;
class LevelTipsHolder;

// What the board's drawing takes from a level's data.
struct BoardLevelData {
    const LevelGeneratorParams* generatorParams = nullptr;  // its level generator gives the start cells
    engine::Color baseColor;                                // the colour of the level's ordinary rooms
};

class IBoardProgression {
public:
    virtual ~IBoardProgression() = default;

    // The level of the current step (GetCurentLevel, as the board draws it), or nothing.
    virtual std::optional<BoardLevelData> GetCurentBoardLevel() const = 0;
    // The tips holder of the current step's help data (GetCurentHelpData), or null when the step has no help
    // data or its help names no tips.
    virtual const LevelTipsHolder* GetCurentTipsHolder() const = 0;

    // The progression of the world's scenes, or null.
    static IBoardProgression* Find(const engine::World& world) {
        return world.FindObjectOfType<IBoardProgression>(true);
    }
};

}  // namespace game
