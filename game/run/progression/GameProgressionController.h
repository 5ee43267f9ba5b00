// The run: the step machine of the level scene. It plays its own copy of the campaign, takes the next step
// whenever the board hub reports a won level (and when a shop closes, a treasure is taken, ...), wraps every
// step that needs it in a screen transition, and raises the run's events. The run is saved when a
// transition starts (the autosave listens to transitionStarted), before the step index advances, so a
// continued run runs the saved step again; a continued run gets back its step index, its item pools and both
// random streams from its part of the run save ("GameLevelProgressionSave").
//
// Steps: step `actionCount` is the next to run; the campaign's victory step follows the last one; beyond it
// LoadNextStep does nothing (the run is over).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/board/hub/IBoardProgression.h"
#include "game/foundation/runsave/GameLevelSaveDataUser.h"
#include "game/foundation/runsave/IGameProgressionController.h"
#include "game/foundation/runsave/RunSaveRecords.h"
#include "game/run/campaign/CampaingHelpData.h"
#include "game/run/items/IItemCatalogue.h"

namespace game {

class CompainLevelsData_SO;
class IChallengeRegistry;
class ITransitionScreen;
class InputListener;
class ItemHolder_SO;
class ItemPoolController;
class LevelData;
class MainGameLevelMapController;
class ProgressionAction;
class ShopRoomController;
class TreasureRoomController;

class GameProgressionController : public GameLevelSaveDataUser<ProgressionSaveData>,
                                  public IGameProgressionController,
                                  public IBoardProgression,
                                  public IItemCatalogue {
public:
    using ProgressEvent = engine::Event<GameProgressionController&>;
    struct ActionEventArgs {
        game::GameProgressionController* GameProgressionController = nullptr;
        ProgressionAction* action = nullptr;
        int index = 0;
        game::LevelData* LevelData = nullptr;
    };

    // The first controller created; later ones leave it alone.
    static inline GameProgressionController* Instance = nullptr;

    engine::Ref<InputListener> TransitionScreenInput;  // the input that may shorten a transition
    // The transition screen, found in the scene when not set.
    engine::Ref<ITransitionScreen> ScreenTransitionController;
    engine::Ref<game::MainGameLevelMapController> MainGameLevelMapController;
    // Found among the controller's children when not set.
    engine::Ref<game::ItemPoolController> ItemPoolController;
    engine::Ref<game::TreasureRoomController> TreasureRoomController;
    engine::Ref<game::ShopRoomController> ShopRoomController;
    ProgressEvent transitionEnded, transitionStarted, transitionFadeInEnd, OnRunCompleted, OnRunFailed;
    engine::Event<ActionEventArgs&> NewActionLoaded;
    engine::Event<> BeforeActionLoaded;
    int actionCount = 0;           // the index of the next step to run
    int actionsForTransition = 0;  // steps run so far that needed a transition (the strip's marker)
    std::vector<engine::AssetRef<ProgressionAction>> essentialActions;  // run once when the controller starts
    engine::AssetRef<ProgressionAction> victoryAction;                  // the step after the last one
    engine::AssetRef<IChallengeRegistry> ChallengeRunController;  // the challenge registry
    engine::AssetRef<CompainLevelsData_SO>
        editorCampaign;                                 // "compainData" in content: played without a registry
    std::unique_ptr<CompainLevelsData_SO> compainData;  // the run's copy
    engine::AssetRef<ItemHolder_SO> all_items;          // the catalogue of every item
    engine::Ref<GameLevelSaveLoadController> saveLoadController;  // the run save, kept when a saved run loads

    GameProgressionController();
    ~GameProgressionController() override;

    void Read(engine::FieldReader& r) override;

    // Takes the next step.
    void LoadNextStep();

    ProgressionAction* GetCurent() const { return StepAction(actionCount); }
    ProgressionAction* GetLast() const { return StepAction(actionCount - 1); }
    ProgressionAction* GetPreviousAction() const { return GetLast(); }
    // The level of the step just run, or null.
    LevelData* GetCurentLevel() const;
    // The help of the step just run, or null.
    const CampaingHelpData::Holder* GetCurentHelpData() const;
    const CompainLevelsData_SO* Campaign() const { return compainData.get(); }
    CompainLevelsData_SO* Campaign() { return compainData.get(); }
    int StepCount() const;
    // The run was continued from a save (this controller loaded its part).
    bool IsContinuedRun() const { return isLoadSuccess; }

    std::optional<BoardLevelData> GetCurentBoardLevel() const override;
    const LevelTipsHolder* GetCurentTipsHolder() const override;

    const ItemHolder_SO* GetAllItems() const override;

    void AddTransitionStartedListener(const engine::Object& owner, Listener listener) override;
    void AddRunCompletedListener(const engine::Object& owner, Listener listener) override;
    void AddRunFailedListener(const engine::Object& owner, Listener listener) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadAwake(std::shared_ptr<ProgressionSaveData> data) override;
    std::shared_ptr<ProgressionSaveData> SaveDataRequest() override;
    std::string GetSaveName() const override { return "GameLevelProgressionSave"; }

private:
    ProgressionAction* StepAction(int index) const;
    void TakeCampaign();
    void FillFreshPools();
    void WireTransitionScreen();
    void ActivateNextAction(ProgressionAction* action);
    void TransitionComplete();
    void ShowHelpText();
};

}  // namespace game
