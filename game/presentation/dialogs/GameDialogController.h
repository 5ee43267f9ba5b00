// The level scene's dialog controller: it starts the campaign's dialogs when a step has loaded (the last
// step's, else the first step's, else the victory step's) and when the player dies, starts dialogs on
// request (the tutorial, popups), relays the window's messages and end, unlocks a dialog's achievement once
// it has been read, and holds every level timer while a dialog runs.
//
// One dialog runs at a time. A dialog requested while one runs waits and starts when those before it have
// ended (a dialog already running or waiting is not queued again); a campaign dialog that comes while a
// dialog runs or waits is dropped with a log line, so the tutorial's and the campaign's dialogs never start
// over each other at a transition.
#pragma once

#include <deque>
#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/presentation/dialogs/DialogData.h"

namespace game {

class AchievementsController;
class CampaignDialogData;
class DialogWindowUI;
class GameProgressionController;
class ProgressionAction;

class GameDialogController : public engine::Component {
public:
    engine::Ref<game::DialogWindowUI> DialogWindowUI;  // the scene's when not set
    std::shared_ptr<game::DialogCounter> DialogCounter;  // the running dialog's place
    const DialogData* curentDialog = nullptr;
    engine::Event<const DialogData*> DialogStarted, DialogEnded;
    engine::Event<const DialogMessage&> NewDialogMessage;
    engine::AssetRef<game::AchievementsController> AchievementsController;  // the registry; may be null
    engine::Ref<game::GameProgressionController> GameProgressionController;  // the run's, when it starts
    CampaignDialogData* data = nullptr;                                      // the run's campaign dialogs
    engine::AssetRef<ProgressionAction> onVictory;  // the campaign's victory step

    void Read(engine::FieldReader& r) override;

    // Starts the dialog, or queues it while another runs.
    void StartDialog(const DialogData* dialog);
    bool IsRunning() const { return curentDialog != nullptr; }
    void TryUnlockAchievemntForDialog(const DialogData& dialog);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnNewAction(int index, const ProgressionAction* action);
    void OnDefeat();
    // A campaign dialog: started when nothing runs or waits, else dropped.
    void StartCampaignDialog(const DialogData* dialog);
    void Run(const DialogData& dialog);
    void OnDialogEnd();

    std::deque<const DialogData*> waiting_;
};

}  // namespace game
