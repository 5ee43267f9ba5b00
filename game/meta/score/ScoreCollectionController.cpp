// The score lines of a timed run.
#include "game/meta/score/ScoreCollectionController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/meta/timedruns/TimedRunController.h"
#include "game/run/player/Player.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Connects each score line's behaviour to the level when the scene starts, then adds the lines up
// on demand. No total is kept: the behaviours change the stacks during the run, and GetFinalScore
// reads them as they stand at the call.
void ScoreCollectionController::Read(engine::FieldReader& r) {
    r.Field("ScoreEntryDatas", ScoreEntryDatas);
}

void ScoreCollectionController::Start() {
    if (const TimedRunController* mode = TimedRunController::Playing()) timedRun = mode->curentRun;
    for (const auto& line : ScoreEntryDatas) {
        ScoreEntryBehaviourBase* behaviour = line ? line->Behaviour.Get() : nullptr;
        if (!behaviour) continue;
        // Both pointers are set before SubscribeEntry, so a behaviour can already use its line and
        // collector while it subscribes.
        behaviour->parent = line.Get();
        behaviour->collector = this;
        behaviour->SubscribeEntry(MainGameLevelMapController::Instance, GameProgressionController::Instance,
                                  Player::instance);
    }
}

int ScoreCollectionController::GetFinalScore() const {
    // The sum runs in 64 bits and is clamped at the end: lines worth 2,000,000,000 and
    // 1,000,000,000 return 2,147,483,647 instead of overflowing.
    long long total = 0;
    for (const auto& line : ScoreEntryDatas)
        if (line) total += static_cast<long long>(line->Points());
    return static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

ScoreEntryData* ScoreCollectionController::GetScoreData(ScoreEntryType type) const {
    for (const auto& line : ScoreEntryDatas)
        if (line && line->type == type) return line.Get();
    return nullptr;
}

ENGINE_COMPONENT(ScoreCollectionController);

}  // namespace game
