// The mark of a run in which a developer cheat was used.
#include "game/foundation/runsave/CheatRunMark.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void CheatRunMark::MarkCheatUsed(std::string_view cheat) {
    if (Instance) Instance->Mark(cheat);
}

void CheatRunMark::Mark(std::string_view cheat) {
    if (!cheatsUsed)
        engine::Log::Warning("Cheat used (" + std::string(cheat) +
                             "): this run unlocks no achievement and posts no score");
    cheatsUsed = true;
    // Into the saved run at once, when there is one.
    GameLevelSaveLoadData* saved = controller ? &controller->GetSaveData() : nullptr;
    if (!saved || !saved->HasRun()) return;
    saved->SetData(GetSaveName(), SaveDataRequest());
    if (SaveLoadController::Instance) SaveLoadController::Instance->WriteAllDataToDisk();
}

void CheatRunMark::Awake() {
    if (!Instance) Instance = this;
    LoadSavedPart();
}

void CheatRunMark::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

std::shared_ptr<CheatRunSaveData> CheatRunMark::SaveDataRequest() {
    auto part = std::make_shared<CheatRunSaveData>();
    part->cheatsUsed = cheatsUsed;
    return part;
}

ENGINE_COMPONENT(CheatRunMark);

}  // namespace game
