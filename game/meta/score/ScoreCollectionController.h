// ScoreCollectionController: the score lines of a timed run (on the run agent's object), in display order.
// When it starts each line's behaviour subscribes to the level scene's board hub, progression and player; the
// final score is the sum of stack x value over the lines with a positive stack.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/meta/score/ScoreEntryData.h"

namespace game {

class WeeklyRunChallengeData;

class ScoreCollectionController : public engine::Component {
public:
    std::vector<engine::Ref<ScoreEntryData>> ScoreEntryDatas;
    const WeeklyRunChallengeData* timedRun = nullptr;  // the period's run being played, taken when it starts

    void Read(engine::FieldReader& r) override;

    int GetFinalScore() const;
    // The first line of that type, or null.
    ScoreEntryData* GetScoreData(ScoreEntryType type) const;

protected:
    void Start() override;
};

}  // namespace game
