// Reading, checking, comparing and copying a campaign.
#include "game/run/campaign/CompainLevelsData_SO.h"

#include "engine/core/TypeRegistry.h"
#include "game/run/campaign/CampaingHelpData.h"
#include "game/run/campaign/LevelData.h"
#include "game/run/campaign/ProgressionAction.h"

namespace game {

// Loads and checks a campaign's steps and makes the separate copy that a run may edit. In that
// copy each step's level points to a new LevelData held by the copy itself, while help and dialog
// data are taken over as references.
void CompainLevelsData_SO::CompainLevel::Read(engine::FieldReader& r) {
    r.Required("levelAction", levelAction);
    r.Field("level", level);
}

void CompainLevelsData_SO::Read(engine::FieldReader& r) {
    r.Required("CampaignName", CampaignName);
    r.Field("ShowName", ShowName);
    r.Required("levels", levels);
    r.Field("helpData", helpData);
    r.Field("dialogData", dialogData);
}

void CompainLevelsData_SO::Validate(engine::ContentProblems& problems) const {
    if (levels.empty()) Problem(problems, "levels", "a campaign needs at least one step");
    for (size_t i = 0; i < levels.size(); ++i) {
        const CompainLevel& step = levels[i];
        // A level is demanded only where the action says it plays one; steps without an action are
        // passed over here.
        if (step.levelAction && step.levelAction->UsesLevel() && !step.level)
            Problem(problems, "levels[" + std::to_string(i) + "].level",
                    "the step " + step.levelAction->id + " plays a level, but the entry has none");
    }
}

bool CompainLevelsData_SO::AreEqual(const CompainLevelsData_SO* a, const CompainLevelsData_SO* b) {
    // Covers two nulls as well, so the next line only has to reject a single one.
    if (a == b) return true;
    return a && b && a->Equals(*b);
}

std::unique_ptr<CompainLevelsData_SO> CompainLevelsData_SO::GetAlmostDeepCopy() const {
    auto copy = std::make_unique<CompainLevelsData_SO>();
    copy->id = id;
    copy->file = file;
    copy->CampaignName = CampaignName;
    copy->ShowName = ShowName;
    // The steps still refer to the original's levels here; the loop below redirects them.
    copy->levels = levels;
    copy->helpData = helpData;
    copy->dialogData = dialogData;
    for (CompainLevel& step : copy->levels) {
        if (!step.level) continue;
        auto level = std::make_unique<LevelData>();
        level->CopyFrom(*step.level);
        step.level.Set(level.get());
        // Moving the pointer leaves the level at its address, so the reference just set stays
        // valid as long as the copy lives.
        copy->ownedInline.push_back(std::move(level));
    }
    return copy;
}

ENGINE_ASSET(CompainLevelsData_SO);

}  // namespace game
