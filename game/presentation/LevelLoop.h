// The level scene's stand-in for the campaign: it starts a level when the scene starts and follows every
// level with a fresh one. A won level is followed by the next level of `levels` (in turn, starting over
// after the last) with the player as they are, and so is one that cannot be generated; a lost level by the
// scene loaded again, so the player starts over with full hearts. The campaign's progression replaces it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "game/generation/LevelGeneratorParams.h"

namespace game {

class LevelLoop : public engine::Component {
public:
    std::vector<engine::AssetRef<LevelGeneratorParams>> levels;  // none: the board's own settings
    float nextLevelDelay = 0.5f;  // seconds after a won level (after the board's victory wait)
    float restartDelay = 2;       // seconds after a lost level, with the missed secret rooms shown
    int curentLevel = 0;          // the index in `levels` being played

    void Read(engine::FieldReader& r) override;

    // Sets the level of `levels` at `curentLevel` on the board and starts it.
    void StartCurentLevel();

protected:
    void Start() override;

private:
    engine::Routine AfterWin();
    engine::Routine AfterLoss();
    engine::RoutineHandle next_;
};

}  // namespace game
