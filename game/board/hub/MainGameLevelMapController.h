// The board hub of the level scene: it owns the current level map, finds the board's controllers, sets a
// level up, hands the level input's actions on the cursor cell to the player, and runs the end of a level.
//
// A level ends once: by the victory routine (when every secret room is found), by FinishLevel (an item that
// wins the level at once), or by the player's death (which also drops a victory still waiting). Later ends
// are ignored until the next set-up.
//
// The hub uses level generation and the level input directly (neither includes the hub); it reaches the
// player only through ILevelPlayer and hears the victory bus through LevelBuses, because the run's classes
// build on the hub.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class GameLevelInputManager;
class GameMapRoomUnlockController;
class GameMapSizeController;
class GameRoomCounter;
class GameSelectTileController;
class GameTilemapController;
class GridMap;
class ILevelPlayer;
class LevelGenerationController;
class LevelMap;
class LevelMapRenderer;

class MainGameLevelMapController : public engine::Component {
public:
    // The current hub; the newest one wins.
    static inline MainGameLevelMapController* Instance = nullptr;

    engine::Ref<game::LevelMapRenderer> LevelMapRenderer;  // designer-set
    engine::Ref<game::LevelGenerationController> LevelGenerationController;
    engine::Ref<game::GameMapRoomUnlockController> GameMapRoomUnlockController;
    engine::Ref<game::GameRoomCounter> GameRoomCounter;
    std::shared_ptr<game::LevelMap> LevelMap;  // the board being played; kept until the next set-up
    engine::Ref<game::GameLevelInputManager> GameLevelInputManager;
    engine::Ref<game::GameSelectTileController> GameSelectTileController;
    engine::Ref<game::GameTilemapController> GameTilemapController;
    engine::Ref<game::GameMapSizeController> GameMapSizeController;
    engine::Event<> SetUpComplete;  // a level has been set up
    engine::Event<> levelStarted;   // raised by whoever starts a level's drawing
    engine::Event<> onLevelOver;    // the level is over (before onVictory)
    engine::Event<> onVictory;      // the level was won
    engine::Event<> onDefeat;       // the player died
    // No level could be generated, even with the limiters off: the level cannot be played and the run should
    // end on it. Nothing of the board changes.
    engine::Event<> SetUpFailed;
    engine::Ref<GridMap> grid;                   // designer-set
    engine::Ref<engine::GameObject> selectTile;  // designer-set; not used by the hub
    engine::Ref<engine::Camera> cam;             // the main camera, taken when the hub is created
    bool isSetUpComplete = false;
    engine::Ref<engine::GameObject> victoryText;  // optional text shown while the level is won

    void Read(engine::FieldReader& r) override;

    // The player, taken when the hub starts (null while there is none).
    ILevelPlayer* Player() const;

    // Generates a new level and sets it up; false (after SetUpFailed) when no level could be generated.
    bool SetUpLevel();
    // A new map from the level generation (a second try with the limiters off), or null (logged); nothing
    // of the board changes. The boss rush builds its boards with it.
    std::shared_ptr<game::LevelMap> GenerateLevelMap();
    // Sets up a map that exists already; SetUpComplete only when asked (the boss rush switching boards).
    void SetUpLevel(std::shared_ptr<game::LevelMap> level, bool invokeCompleteEveents);
    // Heals the player, clears the drawn rooms, sets a new level up and draws it.
    void RestartLevel();

    // The level input's actions, aimed at the cursor cell.
    void SwitchActiveItem();
    void UseCurentItem();
    void UseCurentItem_Alt();
    void UseTrinket() {}  // the trinket is used from the HUD's button

    // Starts the victory routine (the static victory bus).
    void OnVictory();
    // Ends the level as won at once, with no victory text and no wait: onLevelOver, then onVictory.
    void FinishLevel();
    // Ends the level in defeat (the player's death); a victory still waiting is dropped.
    void OnPlayerDeath();
    // Whether the current level has ended (won or lost), and whether its victory routine is waiting.
    bool IsLevelOver() const { return levelOver_; }
    bool IsVictoryPending() const { return victoryPending_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine VictoryRoutine();
    void EndLevelAsWon();
    void SetBoardShown(bool shown);
    engine::Vec2Int CursorCell() const;

    engine::Ref<engine::Component> player_;  // the ILevelPlayer component
    bool levelOver_ = false;       // the level ended (onLevelOver and onVictory, or onDefeat, were raised)
    bool victoryPending_ = false;  // the victory routine waits
    engine::RoutineHandle victoryRoutine_;
};

}  // namespace game
