// The boss rush: set-up, the rotation of boards, completion and its end.
#include "game/run/bossrush/BossRushController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/LevelBuses.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/options/GamePlayOptions.h"
#include "game/generation/driver/LevelGenerationController.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/input/InputListener.h"
#include "game/map/LevelMap.h"
#include "game/run/bossrush/BossRush_Counter.h"
#include "game/run/bossrush/BossRush_VictoryBehaviour.h"
#include "game/run/level/GameVictoryController.h"
#include "game/run/level/Normal_VictoryBhaviour.h"
#include "game/run/player/IGameHud.h"
#include "game/run/progression/GameProgressionController.h"
#include "game/run/progression/OneTimeListener.h"

namespace game {

// Plays several boards in turn on one board hub. SetUp generates the boards and stores their
// states in levelDatas; after a player action or the timer's end, OnPlayerAction saves the current
// board and SwitchAnim loads the next. OnLevelComplete takes a won board out of the rotation, and
// the last one ends the rush. The coroutines share index, levelComplete and a count of input
// holds, while EndRush undoes the subscriptions and the victory rule made in SetUp.
void BossRushController::Read(engine::FieldReader& r) {
    r.Field("tvStatic", tvStatic);
    r.Field("timer", timer);
    r.Required("counter_prefab", counter_prefab);
    r.Field("transitionLength", transitionLength);
    r.Field("staticLength", staticLength);
    r.Field("timerLength", timerLength);
    r.Field("pitchChange", pitchChange);
    r.Required("InputListener", InputListener);
}

void BossRushController::Awake() {
    if (tvStatic) tvStatic->SetActive(false);
    // The listener is enabled while input is held, so it starts disabled.
    if (InputListener) InputListener->SetEnabled(false);
}

void BossRushController::OnDestroy() {
    EndRush();
}

// --- set-up ---

void BossRushController::SetUp(const std::vector<const LevelGeneratorParams*>& params,
                               GameProgressionController& progression) {
    progression_ = &progression;
    main = MainGameLevelMapController::Instance;
    MainGameLevelMapController* hub = main.Get();
    if (!hub) return;
    OnMusicPitch.Invoke(pitchChange);
    levelDatas.clear();
    maxLevels = static_cast<int>(params.size());
    completedLevels = 0;
    if (LevelGenerationController* generation = hub->LevelGenerationController.Get())
        for (const LevelGeneratorParams* p : params) {
            // The generator's parameters are set before GenerateLevelMap is called for this board.
            generation->LevelGeneratorParams.Set(const_cast<LevelGeneratorParams*>(p));
            generation->levelGenerator.Set(p ? p->LevelGenerator.Get() : nullptr);
            std::shared_ptr<LevelMap> map = hub->GenerateLevelMap();
            if (!map) continue;  // the rush goes on with fewer boards
            // The hub has to hold this board before StoreBoard, which reads the state out of the
            // hub's controllers.
            hub->SetUpLevel(map, true);
            LevelSaveData& board = levelDatas.emplace_back();
            board.levelMap = std::move(map);
            StoreBoard(board);
        }
    // The first IncrementLevelIndex turns this into 0, the first board.
    index = -1;
    if (levelDatas.empty()) {
        engine::Log::Error("The boss rush has no board: the level cannot be played");
        // Set before SetUpFailed is raised, so a later EndRush, such as the one in OnDestroy, does
        // nothing: no subscription has been made yet.
        ended_ = true;
        hub->SetUpFailed.Invoke();
        return;
    }

    // This event is static and outlives the level, so EndRush has to remove the subscription.
    LevelBuses::NextFreameArfterACtion.Add(*this, [this] { OnPlayerAction(); });
    if (GameVictoryController* relay = GameVictoryController::instance)
        relay->SetBehaviour(std::make_unique<BossRush_VictoryBehaviour>(this));
    else
        engine::Log::Error("The boss rush has no victory relay: it cannot be won");
    if (hub->GameRoomCounter) hub->GameRoomCounter->onVictory.Add(*this, [this] { OnLevelComplete(); });
    // Covers the first board, which may already be won once drawn; OnNewLevelFistLoop below does
    // the same for later boards on their first showing.
    if (LevelMapRenderer* renderer = hub->LevelMapRenderer.Get())
        AddOneTimeListener(renderer->onRenderEnded, *this, [this] { StartCoroutine(CheckWinNextFrame()); });
    AddOneTimeListener(progression.transitionEnded, *this,
                       [this](GameProgressionController&) { OnTransitionFadeIn(); });
    OnNewLevelFistLoop.Add(*this, [this] { StartCoroutine(CheckWinNextFrame()); });
    // A level that ends otherwise (an item that wins it at once, the player's death) ends the rush too.
    hub->onLevelOver.Add(*this, [this] { EndRush(); });
    hub->onDefeat.Add(*this, [this] { EndRush(); });

    if (counter_prefab)
        if (engine::GameObject* layer = IGameHud::GameLayer(world()))
            counter = world().Instantiate<BossRush_Counter>(*counter_prefab, layer);
    if (useTimer && timer) {
        timer->SetUp(timerLength);
        // Running out of time rotates the boards just as an action does.
        timer->OnTimerEnd.Add(*this, [this] { OnPlayerAction(); });
        timer->BeforePlayerDamage.Add(*this, [this](BossRush_Timer::TimerDamagingArgs& args) {
            // Between a board's completion and the next board there is nothing left to lose to, so
            // the timer deals no damage.
            if (levelComplete) args.dealDamage = false;
        });
    }
}

void BossRushController::OnTransitionFadeIn() {
    engine::Log::Info("TransitionMiddle");
    if (counter) counter->SetUp(*this);
    // The handle is kept so that OnPlayerAction can stop this switch.
    switching_ = StartCoroutine(SwitchAnim(true));
}

// --- the rotation ---

BossRushController::InputHold::InputHold(BossRushController& rush) : rush_(&rush) {
    // The hold lasts as long as the object, so a coroutine that keeps it as a local releases it
    // both on finishing and on being stopped.
    rush.HoldInput(1);
}

BossRushController::InputHold::~InputHold() {
    // The coroutine's locals may be destroyed after the controller, hence the check.
    if (BossRushController* rush = rush_.Get()) rush->HoldInput(-1);
}

void BossRushController::HoldInput(int change) {
    // A count, not a flag, because a switch and a win check can overlap: two holds give 2, and
    // when one ends the remaining 1 keeps the listener enabled.
    inputHolds_ = std::max(0, inputHolds_ + change);
    if (InputListener) InputListener->SetEnabled(inputHolds_ > 0);
}

const BossRushController::LevelSaveData* BossRushController::CurrentBoard() const {
    if (index < 0 || index >= static_cast<int>(levelDatas.size())) return nullptr;
    return &levelDatas[static_cast<size_t>(index)];
}

engine::Routine BossRushController::SwitchAnim(bool firstStart) {
    const InputHold hold(*this);
    // The first start follows the transition screen directly and needs no further delay.
    if (!firstStart) co_await engine::WaitForSeconds{transitionLength};
    // With one board left there is nothing to switch to, so the static, its sound and the timer's
    // removal are skipped, though the wait below still applies.
    if (levelDatas.size() > 1) {
        if (tvStatic && !GamePlayOptions::data.noVisualCluter) tvStatic->SetActive(true);
        OnSwitchSound.Invoke();
        if (!firstStart && timer) timer->DeleteTimer();
    }
    co_await engine::WaitForSeconds{staticLength};
    levelComplete = false;
    // The index moves after the waits, so a switch stopped during them has not skipped a board.
    IncrementLevelIndex();
    if (index >= 0 && index < static_cast<int>(levelDatas.size()))
        SetLevel(levelDatas[static_cast<size_t>(index)], firstStart);
    if (useTimer && timer) timer->StartTImer();
    if (tvStatic) tvStatic->SetActive(false);
    if (firstStart && main) main->levelStarted.Invoke();
}

// With boards A, B and C, completing B at index 1 leaves A and C with index 0, and the increment
// gives 1, which is C. Completing C at index 2 leaves index 1, and the increment gives 2, which
// wraps to A.
void BossRushController::IncrementLevelIndex() {
    // A board that left the rotation stepped the index back, so the board that took its slot comes next.
    ++index;
    if (index >= static_cast<int>(levelDatas.size())) index = 0;
}

void BossRushController::SetLevel(LevelSaveData& board, bool firstStart) {
    MainGameLevelMapController* hub = main.Get();
    if (!hub) return;
    // The hub and the renderer get the board's map before the saved states are loaded and anything
    // is drawn.
    hub->LevelMap = board.levelMap;
    LevelMapRenderer* renderer = hub->LevelMapRenderer.Get();
    if (renderer) renderer->levelMap = board.levelMap;
    if (hub->GameMapRoomUnlockController) hub->GameMapRoomUnlockController->Load(board.unlockSaveData);
    if (hub->GameRoomCounter) hub->GameRoomCounter->Load(board.counterSaveData);
    if (hub->GameTilemapController) hub->GameTilemapController->Load(board.tilemapController);
    // A board without saved camera data passes null to the camera's Load.
    if (auto* camera = hub->cam ? hub->cam->GetComponent<CameraSaveStateController>() : nullptr)
        camera->Load(board.cameraData ? &*board.cameraData : nullptr);
    engine::Log::Info("render started: IsFirst: " + std::string(firstStart ? "True" : "False") +
                      " Rooms:" + std::to_string(board.levelMap ? board.levelMap->rooms.size() : 0));
    if (renderer) {
        if (firstStart)
            renderer->StartRenderMap(board.levelMap);
        else
            renderer->RenderAll(board.levelMap, true, false);
    }
    // Read before the flag is set on the next line; afterwards it could not tell a first showing
    // from a repeat.
    const bool firstShowing = !board.wasShown;
    board.wasShown = true;
    fistLoopFinished = std::all_of(levelDatas.begin(), levelDatas.end(),
                                   [](const LevelSaveData& b) { return b.wasShown; });
    // The very first board is left out because the renderer's onRenderEnded listener already
    // checks it for a win.
    if (!firstStart && firstShowing) {
        engine::Log::Info("FISRT lOOP");
        OnNewLevelFistLoop.Invoke();
    }
}

// The counterpart of the Load calls in SetLevel: a controller saved here has to be loaded there,
// or its state would leak from one board into the next.
void BossRushController::StoreBoard(LevelSaveData& board) const {
    const MainGameLevelMapController* hub = main.Get();
    if (!hub) return;
    if (hub->GameMapRoomUnlockController) hub->GameMapRoomUnlockController->Save(board.unlockSaveData);
    if (hub->GameRoomCounter) hub->GameRoomCounter->Save(board.counterSaveData);
    if (hub->GameTilemapController) hub->GameTilemapController->Save(board.tilemapController);
    if (auto* camera = hub->cam ? hub->cam->GetComponent<CameraSaveStateController>() : nullptr)
        camera->Save(board.cameraData.emplace());
}

void BossRushController::OnPlayerAction() {
    if (ended_) return;
    // After a completion the board is gone and index points at its predecessor or at -1. Storing
    // now would overwrite that other board with the finished board's state.
    if (levelComplete)
        levelComplete = false;
    else if (index >= 0 && index < static_cast<int>(levelDatas.size()))
        StoreBoard(levelDatas[static_cast<size_t>(index)]);
    if (timer) timer->StopTimer();
    // Two switches running together would advance the index twice. Stopping the old one also
    // releases its input hold.
    switching_.Stop();
    switching_ = StartCoroutine(SwitchAnim(false));
    OnSongChange.Invoke();
}

engine::Routine BossRushController::CheckWinNextFrame() {
    {
        // The inner scope releases this hold before OnPlayerAction, whose switch takes its own.
        const InputHold hold(*this);
        co_await engine::WaitForSeconds{1};
    }
    const MainGameLevelMapController* hub = main.Get();
    if (hub && hub->GameRoomCounter && hub->GameRoomCounter->IsCurentlyVinctory()) OnPlayerAction();
}

// --- completion and the end ---

void BossRushController::OnLevelComplete() {
    if (ended_ || index < 0 || index >= static_cast<int>(levelDatas.size())) return;
    levelDatas.erase(levelDatas.begin() + index);
    levelComplete = true;
    ++completedLevels;
    // Steps back so that the next increment lands on the board that moved into the freed slot.
    --index;
    anyLevelFinished.Invoke();
    // While boards remain, the switch is left to the next OnPlayerAction, which sees levelComplete
    // and skips the saving.
    if (!levelDatas.empty()) return;
    StopAllCoroutines();  // their holds on the input go with them
    if (tvStatic) tvStatic->SetActive(false);
    // Raised before EndRush, which replaces the rush's victory behaviour with the normal one.
    OnComplete.Invoke();  // the rush's victory rule wins the level
    EndRush();
}

void BossRushController::EndRush() {
    if (ended_) return;
    // Set first, so a nested or repeated call returns at once; a win can reach this method through
    // onLevelOver as well as from OnLevelComplete.
    ended_ = true;
    LevelBuses::NextFreameArfterACtion.RemoveAll(*this);
    OnNewLevelFistLoop.RemoveAll(*this);
    MainGameLevelMapController* hub = main.Get();
    if (hub) {
        if (hub->GameRoomCounter) hub->GameRoomCounter->onVictory.RemoveAll(*this);
        if (hub->LevelMapRenderer) hub->LevelMapRenderer->onRenderEnded.RemoveAll(*this);
        hub->onLevelOver.RemoveAll(*this);
        hub->onDefeat.RemoveAll(*this);
    }
    if (GameProgressionController* progression = progression_.Get()) progression->transitionEnded.RemoveAll(*this);
    if (BossRush_Timer* t = timer.Get()) {
        t->OnTimerEnd.RemoveAll(*this);
        t->BeforePlayerDamage.RemoveAll(*this);
    }
    // The next level is won by its secret rooms again.
    if (GameVictoryController* relay = GameVictoryController::instance;
        relay && dynamic_cast<BossRush_VictoryBehaviour*>(relay->VictoryBehaviour.get()))
        relay->SetBehaviour(std::make_unique<Normal_VictoryBhaviour>(hub ? hub->GameRoomCounter.Get() : nullptr));
    // Raised last, when the subscriptions are gone and the normal victory rule is back in place.
    OnRushEnded.Invoke();
}

ENGINE_COMPONENT(BossRushController);

}  // namespace game
