// GameLevelSaveLoadController: the holder of the run in progress ("GameSave"). A full save asks every save
// user for its part (GameSaveEvent), stamps the date and both random streams' states and puts the record in
// the profile; a mid-level update (GameMidLevelSaveEvent) only lets users lower what was saved.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/foundation/profile/SaveLoadComponent.h"
#include "game/foundation/runsave/GameLevelSaveLoadData.h"

namespace game {

class GameLevelSaveLoadController : public SaveLoadComponent<GameLevelSaveLoadData> {
public:
    static constexpr const char* saveString = "GameSave";
    // Every save user writes its part here, in subscription order.
    static engine::Event<> GameSaveEvent;
    // Every save user may change its saved part here (only ever lowering a value).
    static engine::Event<> GameMidLevelSaveEvent;

    void SetUp(SaveLoadController&) override { saveName = saveString; }

    // A full save: every part, the date, both streams' states; the profile is written at the next physics
    // step.
    void SaveGame(SaveLoadController& store);
    // With isMidLevel false a full save; with true the mid-level update, which requests no write.
    void SaveGame(SaveLoadController& store, bool isMidLevel);
    // Removes the run from the profile and requests a write; the holder starts an empty record on next use.
    void DeleteSaveData(SaveLoadController& store);
    void ResetData(SaveLoadController& store) override;

    // A run can be continued: the record came from storage, says it holds a run and has parts.
    bool HasSaveData() const override;

    // The first part whose record is a T.
    template <class T>
    bool TryGetSaveData(std::shared_ptr<T>& user) {
        return GetSaveData().TryGetData(user);
    }
};

}  // namespace game
