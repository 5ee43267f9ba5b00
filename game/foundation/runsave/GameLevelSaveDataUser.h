// GameLevelSaveDataUser<T>: the base of every scene component that keeps one part of the run in progress.
// When created it reads its part of the saved run (LoadAwake is called when there is one), then writes its
// part at every full save and may lower it at every mid-level update. To make a component a save user:
//
//     class PlayerGoldController : public GameLevelSaveDataUser<GoldSaveData> {
//         void LoadAwake(std::shared_ptr<GoldSaveData> part) override { gold = part->gold; }
//         std::shared_ptr<GoldSaveData> SaveDataRequest() override { ...build the part from live state... }
//         std::string GetSaveName() const override { return "GoldSave"; }
//     };
//
// A subclass that overrides Awake calls LoadSavedPart() itself (or later, from Start, as the inventory does).
#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"
#include "game/foundation/runsave/UnsavedRunScene.h"

namespace game {

template <class T>
requires std::derived_from<T, SaveData>
class GameLevelSaveDataUser : public engine::Component {
public:
    engine::Ref<GameLevelSaveLoadController> controller;  // the "GameSave" holder
    std::shared_ptr<T> lastLoadedData;                    // the part read at load
    bool isLoadSuccess = false;                           // a part was found at load

protected:
    void Awake() override { LoadSavedPart(); }

    // Reads the part once the profile store is set up, and joins the run's saves; in a scene whose run is
    // never saved, neither.
    void LoadSavedPart() {
        if (UnsavedRunScene::InWorld(world())) return;
        SaveLoadController* store = SaveLoadController::Instance;
        if (store && store->isSetUpComplete) return Load(*store);
        if (store) {
            engine::Log::Error("SaveLoadController not set up (Should be impossible!!)");
            return;
        }
        // No store yet: load once it has set up (one time).
        auto id = std::make_shared<engine::ListenerId>();
        *id = SaveLoadController::SetUpComplete.Add(*this, [this, id] {
            SaveLoadController::SetUpComplete.Remove(*id);
            if (SaveLoadController::Instance) Load(*SaveLoadController::Instance);
        });
    }

    // Applies a part read from the saved run.
    virtual void LoadAwake(std::shared_ptr<T> data) = 0;
    // Builds the part from the live state, for a full save.
    virtual std::shared_ptr<T> SaveDataRequest() = 0;
    // The part's name in the run save.
    virtual std::string GetSaveName() const = 0;
    // At a mid-level update: may change the saved parts (only ever lowering a value). Nothing by default.
    virtual void OnMidLevelSaveChangeReauest(GameLevelSaveLoadData& saveData) { (void)saveData; }

private:
    void Load(SaveLoadController& store) {
        GameLevelSaveLoadController* holder = nullptr;
        if (!store.TryGetSaveLoadComponent(holder)) {
            isLoadSuccess = false;
            engine::Log::Error("GameLevelSaveController not found");
            return;
        }
        controller = holder;
        std::shared_ptr<T> part;
        isLoadSuccess = holder->GetSaveData().TryGetData(GetSaveName(), part);
        if (isLoadSuccess) {
            lastLoadedData = part;
            LoadAwake(part);
        }
        GameLevelSaveLoadController::GameSaveEvent.Add(*this, [this] { OnSave(); });
        GameLevelSaveLoadController::GameMidLevelSaveEvent.Add(*this, [this] { OnMidLevelSave(); });
    }
    void OnSave() {
        if (controller) controller->GetSaveData().SetData(GetSaveName(), SaveDataRequest());
    }
    void OnMidLevelSave() {
        if (controller) OnMidLevelSaveChangeReauest(controller->GetSaveData());
    }
};

}  // namespace game
