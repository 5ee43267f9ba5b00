// Which dialog runs, and what a dialog's start and end do to the level.
#include "game/presentation/dialogs/GameDialogController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/presentation/dialogs/CampaignDialogData.h"
#include "game/presentation/dialogs/DialogTrigger.h"
#include "game/presentation/dialogs/DialogWindowUI.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/campaign/ProgressionAction.h"
#include "game/run/level/BossRush_Timer.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Shows dialogs one at a time: campaign events arrive through StartCampaignDialog and direct
// requests through StartDialog, and both lead to Run, which hands the dialog to the window and
// stops the level timers. The window's end event comes back to OnDialogEnd, which clears the state
// and runs the oldest waiting request. curentDialog is set from Run until that end, and waiting_
// gains entries only in that span.
void GameDialogController::Read(engine::FieldReader& r) {
    r.Field("DialogWindowUI", DialogWindowUI);
    r.Field("AchievementsController", AchievementsController);
    r.Field("onVictory", onVictory);
}

void GameDialogController::Awake() {
    if (!DialogWindowUI) DialogWindowUI = world().FindObjectOfType<game::DialogWindowUI>(true);
    if (game::DialogWindowUI* window = DialogWindowUI.Get()) {
        window->OnDialogEnd.Add(*this, [this] { OnDialogEnd(); });
        window->NewDialogMessage.Add(*this, [this](const DialogMessage& m) { NewDialogMessage.Invoke(m); });
    }
}

void GameDialogController::Start() {
    game::GameProgressionController* progression = game::GameProgressionController::Instance;
    GameProgressionController = progression;
    const CompainLevelsData_SO* campaign = progression ? progression->Campaign() : nullptr;
    data = campaign ? dynamic_cast<CampaignDialogData*>(campaign->dialogData.Get()) : nullptr;
    // OnNewAction and OnDefeat use data without a null check, so they may be subscribed only past
    // this return.
    if (!data) return;  // dialogs start only on request
    progression->NewActionLoaded.Add(*this, [this](game::GameProgressionController::ActionEventArgs& args) {
        OnNewAction(args.index, args.action);
    });
    if (MainGameLevelMapController* hub = MainGameLevelMapController::Instance)
        hub->onDefeat.Add(*this, [this] { OnDefeat(); });
}

void GameDialogController::OnDestroy() {
    if (curentDialog) BossRush_Timer::StartAllTimer();  // the next scene's timers run
}

void GameDialogController::OnNewAction(int index, const ProgressionAction* action) {
    const CompainLevelsData_SO* campaign = GameProgressionController ? GameProgressionController->Campaign() : nullptr;
    DialogData* dialog = nullptr;
    // index counts from 0: with 5 levels the last step is index 4. In a campaign of one level,
    // index 0 is both last and first, and the last-level dialog wins if there is one.
    if (campaign && static_cast<int>(campaign->levels.size()) == index + 1 && data->GetDialog_OnLastLevel(dialog))
        return StartCampaignDialog(dialog);
    if (index == 0 && data->GetDialog_OnStart(dialog)) return StartCampaignDialog(dialog);
    // onVictory is tested first because a null action would otherwise equal an unset victory step.
    if (onVictory && action == onVictory.Get() && data->GetDialog_OnVictory(dialog)) StartCampaignDialog(dialog);
}

void GameDialogController::OnDefeat() {
    DialogData* dialog = nullptr;
    if (data->GetDialog_OnDeath(dialog)) StartCampaignDialog(dialog);
}

void GameDialogController::StartCampaignDialog(const DialogData* dialog) {
    // waiting_ counts too: OnDialogEnd clears curentDialog before it takes the next request, and a
    // campaign dialog must not slip in between. With curentDialog null, the queue is not empty
    // here, so front() below is valid.
    if (curentDialog || !waiting_.empty()) {
        engine::Log::Info("Dialog " + dialog->id + " dropped: dialog " +
                          (curentDialog ? curentDialog->id : waiting_.front()->id) + " is running");
        return;
    }
    Run(*dialog);
}

void GameDialogController::StartDialog(const DialogData* dialog) {
    if (!dialog) return;
    if (!curentDialog) return Run(*dialog);
    if (dialog == curentDialog || std::find(waiting_.begin(), waiting_.end(), dialog) != waiting_.end()) {
        engine::Log::Info("Dialog " + dialog->id + " is running or waiting already");
        return;
    }
    waiting_.push_back(dialog);
}

void GameDialogController::Run(const DialogData& dialog) {
    // The window gets this same counter below, so both follow one place in the dialog. Each run
    // makes a new one.
    DialogCounter = std::make_shared<game::DialogCounter>(dialog);
    curentDialog = &dialog;
    for (const DialogData::TriggerActionPair& pair : dialog.triggerActionPairs)
        if (pair.trigger) pair.trigger->SetUp(*this, pair.actions);
    if (DialogWindowUI) DialogWindowUI->StartDialog(dialog, DialogCounter);
    DialogStarted.Invoke(curentDialog);
    BossRush_Timer::StopAllTimer();
    // Ends the dialog at once, which also restarts the timers stopped above. OnDialogEnd then runs
    // the next waiting dialog, so without a window the queue empties through nested calls.
    if (!DialogWindowUI) OnDialogEnd();  // nothing can show it
}

void GameDialogController::OnDialogEnd() {
    const DialogData* ended = curentDialog;
    // An end event with no dialog running must not unlock anything or restart the timers.
    if (!ended) return;
    TryUnlockAchievemntForDialog(*ended);
    // Listeners still see the dialog as running: a different dialog they pass to StartDialog is
    // queued and picked up below, while a campaign dialog is dropped.
    DialogEnded.Invoke(ended);
    curentDialog = nullptr;
    DialogCounter.reset();
    BossRush_Timer::StartAllTimer();
    if (!waiting_.empty()) {
        const DialogData* next = waiting_.front();
        waiting_.pop_front();
        // Run stops the timers again, so they stay held across a chain of dialogs.
        Run(*next);
    }
}

void GameDialogController::TryUnlockAchievemntForDialog(const DialogData& dialog) {
    if (dialog.AchievemntOnDialogRead && AchievementsController)
        dialog.AchievemntOnDialogRead->UnlockAchivement(AchievementsController->CreateAchivementArgs());
}

ENGINE_COMPONENT(GameDialogController);

}  // namespace game
