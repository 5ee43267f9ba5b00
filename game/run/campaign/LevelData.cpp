// Reading and copying a level.
#include "game/run/campaign/LevelData.h"

#include "engine/core/TypeRegistry.h"
#include "game/generation/settings/LevelGeneratorParams.h"

namespace game {

// Reads a level's settings, checks its timer and copies one level onto another.
void LevelData::Read(engine::FieldReader& r) {
    // This numeric id hides the asset id of the base class, hence the separate "levelId" key.
    r.Field("levelId", id);
    r.Required("levelName", levelName);
    r.Required("generatorParams", generatorParams);
    r.Field("baseColor", baseColor);
    r.Field("hasTimer", hasTimer);
    r.Field("timerLength", timerLength);
    r.Field("timer_prefab", timer_prefab);
}

void LevelData::Validate(engine::ContentProblems& problems) const {
    // Length and template matter only for timed levels: with hasTimer set, 0 is reported and 1
    // passes.
    if (hasTimer && timerLength <= 0)
        Problem(problems, "timerLength", "a timed level needs a length above 0");
    if (hasTimer && !timer_prefab) Problem(problems, "timer_prefab", "a timed level needs a timer template");
}

// Fields are copied by hand, so a new one must be added here or copies keep its default.
void LevelData::CopyFrom(const LevelData& other) {
    DataAsset::id = other.DataAsset::id;
    file = other.file;
    id = other.id;
    levelName = other.levelName;
    generatorParams = other.generatorParams;
    baseColor = other.baseColor;
    hasTimer = other.hasTimer;
    timerLength = other.timerLength;
    timer_prefab = other.timer_prefab;
}

ENGINE_ASSET(LevelData);

}  // namespace game
