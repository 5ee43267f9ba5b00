// AutoSaveController: decides when the run in progress is saved and when the save is deleted (a component of
// the level scene). A full save at the start of every screen transition, a mid-level update after damage,
// and deletion when the run is won or lost or a revive window opens.
#pragma once

#include "engine/core/Component.h"

namespace game {

class GameLevelSaveLoadController;
class IGameProgressionController;
class IPlayerHPController;

class AutoSaveController : public engine::Component {
public:
    IGameProgressionController* progressionController = nullptr;
    engine::Ref<GameLevelSaveLoadController> levelSaveController;
    IPlayerHPController* PlayerHPController = nullptr;
    bool useSave = true;       // the daily and weekly runs switch saving off
    bool deletedSave = false;  // the save was deleted; mid-level updates stop until the next full save

    void SaveGame(IGameProgressionController* progression);
    void SaveGame();
    void MidLevelSave();
    void DeleteSave(IGameProgressionController* progression);
    void DeleteSave();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RequestWrite();
};

}  // namespace game
