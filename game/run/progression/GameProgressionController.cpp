// The run's step machine: the campaign copy, the steps and their transitions, and the run save's part.
#include "game/run/progression/GameProgressionController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/random/GameRandom.h"
#include "game/input/InputListener.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/campaign/LevelData.h"
#include "game/run/campaign/ProgressionAction.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/pools/ItemPoolController.h"
#include "game/run/progression/IChallengeRegistry.h"
#include "game/run/progression/ITransitionScreen.h"
#include "game/run/progression/OneTimeListener.h"
#include "game/run/progression/ProgressionBuses.h"
#include "game/run/shop/ShopRoomController.h"
#include "game/run/shop/TreasureRoomController.h"

namespace game {

// Drives a run as a sequence of steps over a copy of the campaign. Awake prepares the pools,
// campaign, saved state and transition screen; Start then subscribes to the board hub and takes
// the first step. LoadNextStep starts the fade if the step needs one, advances the counters and
// calls the step's action; the screen's FadeOutEnded later leads to TransitionComplete, which
// announces the step. The shared state is actionCount: it names the next step, so action and level
// lookups for the step just run subtract one.
GameProgressionController::GameProgressionController() = default;
GameProgressionController::~GameProgressionController() = default;

void GameProgressionController::Read(engine::FieldReader& r) {
    r.Field("TransitionScreenInput", TransitionScreenInput);
    r.Field("ScreenTransitionController", ScreenTransitionController);
    r.Field("MainGameLevelMapController", MainGameLevelMapController);
    r.Field("ItemPoolController", ItemPoolController);
    r.Field("TreasureRoomController", TreasureRoomController);
    r.Field("ShopRoomController", ShopRoomController);
    r.Field("essentialActions", essentialActions);
    r.Field("victoryAction", victoryAction);
    r.Field("ChallengeRunController", ChallengeRunController);
    r.Field("compainData", editorCampaign);
    r.Field("all_items", all_items);
}

// --- creation and start ---

void GameProgressionController::Awake() {
    if (!Instance) Instance = this;
    FillFromChildren(ItemPoolController);
    FillFromChildren(TreasureRoomController);
    FillFromChildren(ShopRoomController);
    // The rooms between levels draw from the run's pools unless they name their own.
    if (TreasureRoomController && !TreasureRoomController->ItemPoolController)
        TreasureRoomController->ItemPoolController = ItemPoolController;
    if (ShopRoomController && !ShopRoomController->ItemPoolController)
        ShopRoomController->ItemPoolController = ItemPoolController;
    TakeCampaign();
    // Comes after the pool controller has been looked up, because LoadAwake writes the saved items
    // into it. Default pools are filled in only when no saved part was loaded, or they would
    // replace the saved ones.
    LoadSavedPart();
    if (!isLoadSuccess) FillFreshPools();
    // A listener set in content wins; otherwise the first one named "Transition" is taken.
    if (!TransitionScreenInput)
        for (InputListener* listener : world().FindObjectsOfType<InputListener>(true))
            if (listener->ListenerName == "Transition") {
                TransitionScreenInput = listener;
                break;
            }
    if (InputListener* input = TransitionScreenInput.Get()) {
        // Off outside transitions: LoadNextStep turns it on for a step that needs one, and the end
        // of the fade-out turns it off again.
        input->SetEnabled(false);
        input->OnActivate.Add(*this, [this] {
            if (ScreenTransitionController) ScreenTransitionController->CancelFadeOut();
        });
    }
    // Done last, so that SetUp receives a controller whose campaign and step counters are already
    // in place.
    WireTransitionScreen();
}

// The registry's campaign takes precedence, and editorCampaign is the fallback when there is no
// registry or it returns null. With neither, compainData is null and the run has no levels.
void GameProgressionController::TakeCampaign() {
    const CompainLevelsData_SO* campaign = editorCampaign.Get();
    if (const IChallengeRegistry* registry = ChallengeRunController.Get())
        if (const CompainLevelsData_SO* run = registry->RunCampaign()) campaign = run;
    compainData = campaign ? campaign->GetAlmostDeepCopy() : nullptr;
}

void GameProgressionController::FillFreshPools() {
    game::ItemPoolController* pools = ItemPoolController.Get();
    if (!pools) return;
    if (const ItemHolder_SO* own = ChallengeRunController ? ChallengeRunController->RunItemPool() : nullptr)
        pools->SetPool(own);
    else
        pools->SetPool_Default();
}

void GameProgressionController::WireTransitionScreen() {
    // Without a screen none of the handlers below is added, so this class raises neither its
    // transition events nor NewActionLoaded.
    if (!ScreenTransitionController) ScreenTransitionController = ITransitionScreen::Find(world());
    ITransitionScreen* screen = ScreenTransitionController.Get();
    if (!screen) return;
    screen->SetUp(*this);
    screen->FadeInStarted.Add(*this, [this] { transitionStarted.Invoke(*this); });
    screen->FadeInEnded.Add(*this, [this] { transitionFadeInEnd.Invoke(*this); });
    screen->FadeOutEnded.Add(*this, [this] {
        // Turned off before TransitionComplete: if a listener there starts the next transition,
        // the input that LoadNextStep turns on stays on.
        if (TransitionScreenInput) TransitionScreenInput->SetEnabled(false);
        TransitionComplete();
    });
    // The end of the first transition ends the loading of a continued run.
    AddOneTimeListener(screen->FadeOutEnded, *this, [this] {
        if (isLoadSuccess && saveLoadController) saveLoadController->GetSaveData().isGameJustLoaded = false;
    });
}

void GameProgressionController::Start() {
    if (!MainGameLevelMapController) MainGameLevelMapController = game::MainGameLevelMapController::Instance;
    // The hub is heard before the first step runs, so a set-up failure raised during that step
    // still ends the run.
    if (game::MainGameLevelMapController* main = MainGameLevelMapController.Get()) {
        main->onVictory.Add(*this, [this] { LoadNextStep(); });
        main->onDefeat.Add(*this, [this] { OnRunFailed.Invoke(*this); });
        // A level that cannot be generated cannot be played: the run ends on it.
        main->SetUpFailed.Add(*this, [this] { OnRunFailed.Invoke(*this); });
    }
    for (const auto& action : essentialActions)
        if (action) action->DoAction(*this, MainGameLevelMapController.Get());
    // A fresh run starts at step 0; a continued one starts at the index that LoadAwake restored.
    LoadNextStep();
}

void GameProgressionController::OnDestroy() {
    // A later controller that never became the instance leaves it untouched when destroyed.
    if (Instance == this) Instance = nullptr;
}

// --- steps ---

int GameProgressionController::StepCount() const {
    return compainData ? static_cast<int>(compainData->levels.size()) : 0;
}

// With 3 levels, indexes 0 to 2 give the levels' actions, 3 gives the victory action, and -1 or 4
// gives null. Without a campaign the count is 0, so index 0 is already the victory step.
ProgressionAction* GameProgressionController::StepAction(int index) const {
    const int count = StepCount();
    if (index >= 0 && index < count) return compainData->levels[static_cast<size_t>(index)].levelAction.Get();
    return index == count ? victoryAction.Get() : nullptr;
}

// Null before the first step and on the victory step, which has no level. After step 2 has been
// taken actionCount is 3, and this returns the level of entry 2.
LevelData* GameProgressionController::GetCurentLevel() const {
    const int index = actionCount - 1;
    if (index < 0 || index >= StepCount()) return nullptr;
    return compainData->levels[static_cast<size_t>(index)].level.Get();
}

// Looks up by actionCount itself, without subtracting one: once step 0 has been taken, the key is
// 1.
const CampaingHelpData::Holder* GameProgressionController::GetCurentHelpData() const {
    if (!compainData || !compainData->helpData) return nullptr;
    return compainData->helpData->Find(actionCount);
}

std::optional<BoardLevelData> GameProgressionController::GetCurentBoardLevel() const {
    const LevelData* level = GetCurentLevel();
    if (!level) return std::nullopt;
    return BoardLevelData{level->generatorParams.Get(), level->baseColor};
}

const LevelTipsHolder* GameProgressionController::GetCurentTipsHolder() const {
    const CampaingHelpData::Holder* help = GetCurentHelpData();
    return help ? help->tipsHolder.Get() : nullptr;
}

const ItemHolder_SO* GameProgressionController::GetAllItems() const {
    return all_items.Get();
}

void GameProgressionController::LoadNextStep() {
    // An index equal to StepCount is let through, since that is the victory step. Once it has been
    // taken the index is one higher, and further calls return before any event is raised.
    if (actionCount < 0 || actionCount > StepCount()) return;
    BeforeActionLoaded.Invoke();
    // Looked up after BeforeActionLoaded, so a change that a listener makes to the step index or
    // the campaign copy takes effect.
    ProgressionAction* action = GetCurent();
    if (action && action->needTransition) {
        if (TransitionScreenInput) TransitionScreenInput->SetEnabled(true);
        // The fade-in raises transitionStarted at once: the run is saved before the step advances.
        if (ScreenTransitionController)
            ScreenTransitionController->StartFadeIn(actionsForTransition, action->GetTransitionName(*this));
        else
            engine::Log::Error("The step " + action->id +
                               " needs a transition, but there is no transition screen");
    }
    // Called directly after StartFadeIn returns, not from a fade event. An action that has to wait
    // for the opaque screen can listen to transitionFadeInEnd. A missing screen is logged, and the
    // step still runs.
    ActivateNextAction(action);
}

void GameProgressionController::ActivateNextAction(ProgressionAction* action) {
    // Raised after StartFadeIn was given the old value, so the first transition uses strip room 0
    // and the second room 1.
    if (action && action->needTransition) ++actionsForTransition;
    // Advanced before DoAction, so that inside the action GetCurentLevel already returns this
    // step's level, and an action that calls LoadNextStep itself moves on instead of repeating.
    ++actionCount;
    if (action) action->DoAction(*this, MainGameLevelMapController.Get());
}

// Reached only from the end of a fade-out, so a step without a transition announces nothing and
// shows no help text here.
void GameProgressionController::TransitionComplete() {
    transitionEnded.Invoke(*this);
    // Passed to the listeners by reference, so they share one object. The index is that of the
    // step just run, counted from 0.
    ActionEventArgs args{this, GetLast(), actionCount - 1, GetCurentLevel()};
    NewActionLoaded.Invoke(args);
    ShowHelpText();
}

void GameProgressionController::ShowHelpText() {
    const CampaingHelpData::Holder* help = GetCurentHelpData();
    if (!help || help->helpText.empty()) return;
    // A holder can only have been found when both compainData and its helpData are set, so neither
    // is checked again.
    ProgressionBuses::HelpMessage.Invoke(compainData->helpData->Key(*help));
}

// --- the run save ---

void GameProgressionController::LoadAwake(std::shared_ptr<ProgressionSaveData> data) {
    saveLoadController = controller;
    actionCount = data->actionCount;
    actionsForTransition = data->actionsForTransition;
    if (game::ItemPoolController* pools = ItemPoolController.Get()) {
        // The saved names are resolved through all_items, so without a catalogue the list is empty
        // and the pools are reset.
        std::vector<const engine::Template*> items;  // names the catalogue lacks are dropped
        for (const std::string& name : data->itemNames)
            if (const engine::Template* item = all_items ? all_items->GetItem(name) : nullptr)
                items.push_back(item);
        // Pools that had run out stay empty (the fallback pool gives): filling them with the default list
        // would offer again the items the run has already had.
        if (items.empty())
            pools->ResetPools();
        else
            pools->SetPool(items);
    }
    // The random streams are restored after the pools are rebuilt, so a draw made during the
    // rebuilding cannot shift them.
    if (saveLoadController) {
        const GameLevelSaveLoadData& run = saveLoadController->GetSaveData();
        GameRandom::SetState(GameRandom::RandomType::levelGen, run.LevelGenSeed);
        GameRandom::SetState(GameRandom::RandomType::itemPooling, run.itemPoolingSeed);
    }
}

std::shared_ptr<ProgressionSaveData> GameProgressionController::SaveDataRequest() {
    // -1 stands for no challenge, also when there is no registry. The save's challenge flag is set
    // from 0 upwards, so an id of 0 counts as a challenge.
    const int challengeId = ChallengeRunController ? ChallengeRunController->CurrentChallengeId() : -1;
    std::vector<std::string> pooled =
        ItemPoolController ? ItemPoolController->GetAllPoolItemNames() : std::vector<std::string>{};
    return std::make_shared<ProgressionSaveData>(
        actionCount, actionsForTransition, std::move(pooled), challengeId >= 0, challengeId, compainData != nullptr,
        compainData ? compainData->CampaignName : std::string());
}

// --- the run save's view ---

void GameProgressionController::AddTransitionStartedListener(const engine::Object& owner, Listener listener) {
    // The save's listeners take no arguments, so each is wrapped in a handler that drops the
    // controller reference. The owner is passed on to the event with it.
    transitionStarted.Add(owner,
                          [listener = std::move(listener)](GameProgressionController&) { listener(); });
}
void GameProgressionController::AddRunCompletedListener(const engine::Object& owner, Listener listener) {
    OnRunCompleted.Add(owner, [listener = std::move(listener)](GameProgressionController&) { listener(); });
}
void GameProgressionController::AddRunFailedListener(const engine::Object& owner, Listener listener) {
    OnRunFailed.Add(owner, [listener = std::move(listener)](GameProgressionController&) { listener(); });
}

ENGINE_COMPONENT(GameProgressionController);

}  // namespace game
