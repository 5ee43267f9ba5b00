// The score lines' behaviours.
#include "game/meta/score/ScoreBehaviours.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/map/Room.h"
#include "game/meta/score/ScoreCollectionController.h"
#include "game/meta/timedruns/WeeklyRunChallengeData.h"
#include "game/run/endofrun/StatisticsController.h"
#include "game/run/items/Item.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/player/PlayerRoomRewardController.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

namespace {

// Turns run events into changes of score lines. Each behaviour subscribes in SubscribeEntry to the
// events it needs and, when they fire, edits the stack, value or flags of its `parent` line. Some
// earn their line (a win, secret rooms, a fast finish); others take it away through Lose when
// damage or an item comes in. Listeners are added under the behaviour as owner, which is how
// UnSubscribeEnrtry removes them all.
void Lose(ScoreEntryData& line) {
    line.CurentStack = 0;
    line.positive = line.specail = false;
}

// Calls `found` for each secret room the board uncovers.
template <class Fn>
void OnSecretRoom(const ScoreEntryBehaviourBase& owner, MainGameLevelMapController* main, Fn found) {
    // `found` is copied into the listener, because the listener outlives this call; a reference to
    // it would dangle.
    if (GameMapRoomUnlockController* unlock = main ? main->GameMapRoomUnlockController.Get() : nullptr)
        unlock->roomUnlocked.Add(owner, [found](Room& room) {
            if (room.IsSecret()) found();
        });
}

}  // namespace

// Covers every event the behaviours below listen to, whichever of them this one used. A behaviour
// that listens to a further event needs its removal added too. The arguments must be the objects
// that were passed to SubscribeEntry, or the listeners stay on the old ones.
void OwnedScoreBehaviour::UnSubscribeEnrtry(MainGameLevelMapController* main, GameProgressionController* progression,
                                            Player* player) {
    if (progression) {
        progression->OnRunCompleted.RemoveAll(*this);
        progression->OnRunFailed.RemoveAll(*this);
    }
    if (GameMapRoomUnlockController* unlock = main ? main->GameMapRoomUnlockController.Get() : nullptr)
        unlock->roomUnlocked.RemoveAll(*this);
    if (player && player->playerHPController) player->playerHPController->afterTakeDamage.RemoveAll(*this);
    if (player && player->itemsController) player->itemsController->ItemAdded.RemoveAll(*this);
}

void ScoreBehaviour_RunWin::SubscribeEntry(MainGameLevelMapController*, GameProgressionController* progression,
                                           Player*) {
    if (progression)
        progression->OnRunCompleted.Add(*this, [this](GameProgressionController&) {
            if (!parent) return;
            // Set rather than counted up, so the line stands for one win however often the event
            // fires.
            parent->CurentStack = 1;
            parent->positive = parent->specail = true;
        });
}

void ScoreBehaviour_RoomUnlock::SubscribeEntry(MainGameLevelMapController* main, GameProgressionController*,
                                               Player*) {
    OnSecretRoom(*this, main, [this] {
        if (parent) ++parent->CurentStack;
    });
}

void ScoreBehaviour_Combo::SubscribeEntry(MainGameLevelMapController* main, GameProgressionController*,
                                          Player* runPlayer) {
    // Kept because the listener runs long after this call and reads the combo as it is when the
    // room is uncovered.
    player = runPlayer;
    OnSecretRoom(*this, main, [this] {
        const PlayerRoomRewardController* combo = player ? player->roomRewardController.Get() : nullptr;
        // Only a full combo counts: with a maxCombo of 5, a secret room uncovered at 4 adds
        // nothing and one uncovered at 5 adds one.
        if (parent && combo && combo->curentCombo == combo->maxCombo) ++parent->CurentStack;
    });
}

// The value is the whole seconds left. With a limit of 600, finishing at 432.5 leaves 167.5 and
// gives 168, while 433.5 leaves 166.5 and gives 166. Finishing exactly on the limit still counts
// as in time, with a value of 0.
void ScoreBehaviour_FastFinish::Score(ScoreEntryData& line, double seconds, double limit) {
    if (seconds <= limit) {
        line.Value = static_cast<int>(std::nearbyint(limit - seconds));  // ties to even
        line.CurentStack = 1;
        line.positive = line.specail = true;
    } else {
        line.Value = 0;
        line.positive = line.specail = false;
    }
}

void ScoreBehaviour_FastFinish::SubscribeEntry(MainGameLevelMapController*, GameProgressionController* progression,
                                               Player*) {
    if (progression)
        progression->OnRunCompleted.Add(*this, [this](GameProgressionController&) {
            // The timed run and the play time are read when the run is completed, not at
            // subscription. Without a timed run there is no limit to measure against, and the line
            // is left as it was.
            const WeeklyRunChallengeData* run = collector ? collector->timedRun : nullptr;
            const StatisticsController* statistics = StatisticsController::Instance;
            if (parent && run && statistics) Score(*parent, statistics->gameTimePlayed, run->secondsToFinish);
        });
}

void ScoreBehaviour_NoDamage::SubscribeEntry(MainGameLevelMapController*, GameProgressionController* progression,
                                             Player* player) {
    if (player && player->playerHPController)
        player->playerHPController->afterTakeDamage.Add(*this, [this](PlayerHPController::HpEventArgs& args) {
            // An event whose change is zero or less does not cost the line.
            if (parent && args.change > 0) Lose(*parent);
        });
    if (progression)
        progression->OnRunFailed.Add(*this, [this](GameProgressionController&) {
            if (parent) parent->CurentStack = 0;
        });
}

void ScoreBehaviour_NoItems::Read(engine::FieldReader& r) {
    r.Field("pickaxe", pickaxe);
}

void ScoreBehaviour_NoItems::SubscribeEntry(MainGameLevelMapController*, GameProgressionController* progression,
                                            Player* player) {
    if (player && player->itemsController)
        player->itemsController->ItemAdded.Add(*this, [this](Item* item) {
            // Items are told apart by Name, so whatever carries the name in `pickaxe` is exempt.
            // One other item is enough to lose the line, and nothing in this behaviour gives it
            // back, even if the item is dropped later.
            if (parent && item && item->Name != pickaxe) Lose(*parent);
        });
    // A failed run loses the line even when no item was picked up.
    if (progression)
        progression->OnRunFailed.Add(*this, [this](GameProgressionController&) {
            if (parent) Lose(*parent);
        });
}

ENGINE_COMPONENT(ScoreBehaviour_RunWin);
ENGINE_COMPONENT(ScoreBehaviour_RoomUnlock);
ENGINE_COMPONENT(ScoreBehaviour_Combo);
ENGINE_COMPONENT(ScoreBehaviour_FastFinish);
ENGINE_COMPONENT(ScoreBehaviour_NoDamage);
ENGINE_COMPONENT(ScoreBehaviour_NoItems);

}  // namespace game
