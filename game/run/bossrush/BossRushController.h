// The boss rush: a campaign step that plays several boards at once. Every board is generated when the step
// starts (from the level-generation stream, so a continued run gets the same boards); the player sees one at
// a time, and after every action the rush switches to the next board in rotation behind a burst of TV
// static, keeping the state of the board left (uncovered cells, counters, markers and flags, the camera) and
// restoring that of the board shown. A board whose secret rooms are all found leaves the rotation; when none
// is left, the step is won. An optional countdown per showing forces a switch and costs a heart.
//
// Level-start effects hear OnNewLevelFistLoop: it is raised once for every board after the first, at its
// first showing (the first board is covered by the level's own start). While the rush lasts its own victory
// rule replaces the normal one; when the rush ends (won, or its level over) the normal rule is back and the
// rush hears nothing more.
//
// Presentation hears the rush through its events: OnSwitchSound (a switch with several boards), OnSongChange
// (after each action), OnMusicPitch (the rush's music pitch, at its start) and OnRushEnded.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/board/hub/LevelBuses.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameRoomCounter.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/run/bossrush/CameraSaveStateController.h"
#include "game/run/level/BossRush_Timer.h"

namespace game {

class BossRush_Counter;
class GameProgressionController;
class InputListener;
class LevelGeneratorParams;
class LevelMap;
class MainGameLevelMapController;

class BossRushController : public engine::Component {
public:
    // One board of the rush, in memory only.
    struct LevelSaveData {
        std::shared_ptr<game::LevelMap> levelMap;
        GameMapRoomUnlockController::SaveData unlockSaveData;
        GameRoomCounter::SaveData counterSaveData;
        GameTilemapController::SaveData tilemapController;
        std::optional<CameraSaveStateController::SaveData> cameraData;
        bool wasShown = false;  // the board has been shown once
    };

    // A board shown for the first time after the very first one (on the level's bus, so that item effects
    // below the rush hear it too).
    static inline engine::Event<>& OnNewLevelFistLoop = LevelBuses::OnNewLevelFistLoop;

    std::vector<LevelSaveData> levelDatas;  // the boards still in play, in generation order
    engine::Ref<MainGameLevelMapController> main;
    int index = -1;  // the board shown in levelDatas; -1 before the first showing
    engine::Event<> OnComplete;        // every board is done
    engine::Event<> anyLevelFinished;  // one board is done
    engine::Event<> OnSwitchSound, OnSongChange;
    engine::Event<float> OnMusicPitch;
    engine::Event<> OnRushEnded;  // won, its level over, or the rush destroyed
    engine::Ref<engine::GameObject> tvStatic;  // shown during a switch
    engine::Ref<BossRush_Timer> timer;         // on a child object: the end of the level takes only it
    engine::TemplateRef counter_prefab;        // a BossRush_Counter template
    engine::Ref<BossRush_Counter> counter;
    int maxLevels = 0, completedLevels = 0;
    float transitionLength = 1, staticLength = 1, timerLength = 10;  // seconds
    float pitchChange = 3;                                           // the music's pitch during the rush
    bool useTimer = true;
    bool levelComplete = false;     // the board shown was just completed and left
    bool fistLoopFinished = false;  // every board in play has been shown
    engine::Ref<game::InputListener> InputListener;  // above the board's listener, without pass-down

    void Read(engine::FieldReader& r) override;

    // Generates and sets up every board and hooks the rush into the level and the progression; the first
    // switch comes when the progression's transition ends. Without a single board the level cannot be
    // played: the board hub's SetUpFailed ends the run.
    void SetUp(const std::vector<const LevelGeneratorParams*>& params, GameProgressionController& progression);
    // The board shown now, or null.
    const LevelSaveData* CurrentBoard() const;
    bool IsOver() const { return ended_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Holds the board's input for as long as it lives: a switch, the wait after a board's first showing.
    // Routines hold one each, so that one ending never frees the input while another still holds it.
    class InputHold {
    public:
        explicit InputHold(BossRushController& rush);
        ~InputHold();
        InputHold(const InputHold&) = delete;
        InputHold& operator=(const InputHold&) = delete;

    private:
        engine::Ref<BossRushController> rush_;
    };
    void HoldInput(int change);

    engine::Routine SwitchAnim(bool firstStart);
    engine::Routine CheckWinNextFrame();
    void IncrementLevelIndex();
    void SetLevel(LevelSaveData& board, bool firstStart);
    void StoreBoard(LevelSaveData& board) const;
    void OnPlayerAction();
    void OnLevelComplete();
    void OnTransitionFadeIn();
    void EndRush();

    engine::Ref<GameProgressionController> progression_;
    engine::RoutineHandle switching_;
    bool ended_ = false;
    int inputHolds_ = 0;
};

}  // namespace game
