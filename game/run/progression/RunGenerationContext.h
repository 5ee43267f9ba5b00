// RunGenerationContext: what level generation reads from the run, answered from the live controllers of the
// level scene: the player's working hearts and the easy-mode option (how many ambiguous cells the overflow
// patcher may leave), the level and campaign step being played (challenge generators), the board grid and
// the hand-made rooms of a tutorial level (ITutorialLevelSource).
// It sits on the board hub's object and installs itself in the generation driver when it starts, before the
// progression sets up the first level.
#pragma once

#include "engine/core/Component.h"
#include "game/generation/settings/GenerationContext.h"

namespace game {

class RunGenerationContext : public engine::Component, public GenerationContext {
public:
    int GetWorkingHp() const override;
    bool IsEasyMode() const override;
    std::string GetCurentLevelId() const override;
    const engine::DataAsset* GetPreviousAction() const override;
    const GridMap* GetBoardGrid() const override;
    std::vector<HandPlacedRoom> GetTutorialRooms() const override;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
