// WeeklyRunWindow_ScoreElement: one score line in the timed-run end window: its name, " : " and its points,
// and " x" and its stack; a positive line's points green, a lost line's name and points red, a special line's
// stack in the special colour (and its name plain).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class ScoreEntryData;

class WeeklyRunWindow_ScoreElement : public engine::Component {
public:
    engine::Ref<engine::Text> score, stack, displayName;
    engine::Color regular{1, 1, 1, 1}, red{0.95f, 0.35f, 0.3f, 1}, green{0.45f, 0.9f, 0.45f, 1},
        special{1.0f, 0.85f, 0.3f, 1};
    float elemDelay = 0;  // not read

    void Read(engine::FieldReader& r) override;
    void SetUp(const ScoreEntryData& line);
};

}  // namespace game
