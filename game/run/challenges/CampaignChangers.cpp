// The challenges' campaign rewrites.
#include "game/run/challenges/CampaignChangers.h"

#include <deque>
#include <memory>

#include "engine/core/TypeRegistry.h"
#include "game/generation/generators/MultipleStarts_RoomGenerator.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/run/bossrush/Progression_LoadBossRush.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/campaign/LevelData.h"
#include "game/run/progression/Progresison_LoadLevel.h"
#include "game/run/progression/Progression_Load_And_MakeBig_Level.h"

namespace game {

// --- abyss ---

void AbyssMode_CampaignChanger::Read(engine::FieldReader& r) {
    r.Required("template", template_);
    r.Field("levelDimentions", levelDimentions);
    r.Field("maxIndexLevelDimention", maxIndexLevelDimention);
}

void AbyssMode_CampaignChanger::Validate(engine::ContentProblems& problems) const {
    // A rush of no board could never be won.
    for (size_t i = 0; i < levelDimentions.size(); ++i)
        if (levelDimentions[i] < 1)
            Problem(problems, "levelDimentions[" + std::to_string(i) + "]", "a boss rush needs at least one board");
    // Checked even when levelDimentions is filled, since this count serves the level steps beyond
    // the list's end.
    if (maxIndexLevelDimention < 1) Problem(problems, "maxIndexLevelDimention", "a boss rush needs at least one board");
}

// Goes through the steps in campaign order and replaces only levelAction, so the step keeps its
// level. Without a template the campaign stays as it is.
void AbyssMode_CampaignChanger::ChangeCampaign(CompainLevelsData_SO& campaign) {
    if (!template_) return;
    // A working copy to take counts from, so that the asset's own list is still whole for the next
    // run.
    std::deque<int> counts(levelDimentions.begin(), levelDimentions.end());
    for (size_t i = 0; i < campaign.levels.size(); ++i) {
        CompainLevelsData_SO::CompainLevel& step = campaign.levels[i];
        ProgressionAction* action = step.levelAction.Get();
        const auto* bigger = dynamic_cast<const Progression_Load_And_MakeBig_Level*>(action);
        // A step of neither kind, or one with no action, is left alone and uses up no count.
        if (!bigger && !dynamic_cast<const Progresison_LoadLevel*>(action)) continue;
        int boards = maxIndexLevelDimention;
        // With levelDimentions {2, 4} and a maxIndexLevelDimention of 3, the first three level
        // steps draw 2, 4 and 3 boards.
        if (!counts.empty()) {
            boards = counts.front();
            counts.pop_front();
        }
        LevelData* level = step.level.Get();
        const LevelGeneratorParams* params = level ? level->generatorParams.Get() : nullptr;
        // The count is already drawn here, so a level that is passed over still shifts the later
        // ones: with {2, 4}, if the first level is skipped, the second gets 4 boards, not 2.
        if (!params || dynamic_cast<const MultipleStarts_RoomGenerator*>(params->LevelGenerator.Get())) continue;
        auto rush = std::make_unique<Progression_LoadBossRush>();
        // The step index keeps the ids apart when a campaign plays the same level twice.
        rush->id = template_->id + "@" + campaign.CampaignName + "[" + std::to_string(i) + "]";
        rush->file = template_->file;
        rush->prefab = template_->prefab;
        rush->needTransition = template_->needTransition;
        rush->levelData = level;
        rush->useTimer = false;
        // All boards share the level's one parameter asset. The count must not be negative, as the
        // cast to size_t would make it huge; Validate reports values below 1.
        rush->GenerationParams.assign(static_cast<size_t>(boards),
                                      engine::AssetRef<LevelGeneratorParams>(const_cast<LevelGeneratorParams*>(params)));
        rush->border_prefab = bigger ? bigger->border_prefab : template_->border_prefab;
        rush->levelSize = bigger ? bigger->newLevelSize : template_->levelSize;
        // Set before the move, because rush is null afterwards; the object keeps its address when
        // ownedInline takes it over.
        step.levelAction.Set(rush.get());
        campaign.ownedInline.push_back(std::move(rush));  // the run's copy owns its new steps
    }
}

// --- speed run ---

void SpeedRunMode_CampaignChanger::Read(engine::FieldReader& r) {
    r.Required("timerLength", timerLength);
    r.Required("prefab", prefab);
}

// Writes into the LevelData objects themselves, so two steps that share a level share its timer.
void SpeedRunMode_CampaignChanger::ChangeCampaign(CompainLevelsData_SO& campaign) {
    for (CompainLevelsData_SO::CompainLevel& step : campaign.levels)
        if (LevelData* level = step.level.Get()) {
            level->timer_prefab = prefab;
            level->hasTimer = true;
            level->timerLength = timerLength;
        }
}

// --- larger boards ---

void XXL_CampaignChanger::Read(engine::FieldReader& r) {
    r.Required("loadLevelsSizeByTier", loadLevelsSizeByTier);
}

// The bound i + 1 < size() gives the last tier no successor and also copes with an empty list,
// where size() - 1 would wrap around.
void XXL_CampaignChanger::ChangeCampaign(CompainLevelsData_SO& campaign) {
    for (CompainLevelsData_SO::CompainLevel& step : campaign.levels)
        for (size_t i = 0; i + 1 < loadLevelsSizeByTier.size(); ++i)
            if (loadLevelsSizeByTier[i] == step.levelAction) {
                step.levelAction = loadLevelsSizeByTier[i + 1];
                // Without this stop the new action would match the next tier at once and climb on:
                // with tiers S, M, L, a step on S must end at M, not L.
                break;
            }
}

ENGINE_ASSET(AbyssMode_CampaignChanger);
ENGINE_ASSET(SpeedRunMode_CampaignChanger);
ENGINE_ASSET(XXL_CampaignChanger);

}  // namespace game
