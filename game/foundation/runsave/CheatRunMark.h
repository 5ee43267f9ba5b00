// CheatRunMark: whether a developer cheat has been used in the run being played. A run so marked unlocks
// no achievement and posts no score: the achievements and the score posting ask IsCheatRun() before they
// act. Only the developer tools (in a developer build) mark a run, through MarkCheatUsed; a player's build
// never does, so its runs are never marked.
//
// The mark is the run-save part "CheatRunSave": a continued run stays marked, and marking writes the part
// into the saved run at once, so quitting right after a cheat does not clear it. A new run (a fresh level
// scene) starts unmarked. Without a mark component in the scene (a menu) no run is being played: nothing
// is marked and IsCheatRun() is false.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/foundation/runsave/GameLevelSaveDataUser.h"
#include "game/foundation/runsave/RunSaveRecords.h"

namespace game {

class CheatRunMark : public GameLevelSaveDataUser<CheatRunSaveData> {
public:
    static inline CheatRunMark* Instance = nullptr;  // the first in the scene

    bool cheatsUsed = false;

    // True while the current run has used a cheat.
    static bool IsCheatRun() { return Instance && Instance->cheatsUsed; }
    // Marks the current run; `cheat` names what was used, for the log line of the first mark.
    static void MarkCheatUsed(std::string_view cheat);

protected:
    void Awake() override;
    void OnDestroy() override;
    void LoadAwake(std::shared_ptr<CheatRunSaveData> data) override { cheatsUsed = data->cheatsUsed; }
    std::shared_ptr<CheatRunSaveData> SaveDataRequest() override;
    std::string GetSaveName() const override { return "CheatRunSave"; }

private:
    void Mark(std::string_view cheat);
};

}  // namespace game
