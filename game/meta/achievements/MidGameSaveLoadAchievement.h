// MidGameSaveLoadAchievement<T>: an achievement whose progress within a run is a part of the run save
// (record T, under GetSaveName()), so that a continued run resumes it. At run start, for a run it tracks
// (CanInvoke), it joins the run's saves and, in a continued run, takes over the saved part of type T
// (OnLoad); at every save it stores OnSaveRequest(); at the run's end it leaves the saves. Joining twice
// (a run abandoned without an end) replaces the earlier listener.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"
#include "game/meta/achievements/Achievment.h"

namespace game {

template <class T>
requires std::derived_from<T, SaveData>
class MidGameSaveLoadAchievement : public Achievment {
public:
    bool UseSaveLoad = true;
    engine::Ref<game::GameLevelSaveLoadController> GameLevelSaveLoadController;  // found at run start

    void Read(engine::FieldReader& r) override {
        Achievment::Read(r);
        r.Field("UseSaveLoad", UseSaveLoad);
    }

    void OnRunStarted(const AchivementArgs& args) override {
        if (!UseSaveLoad || !CanInvoke(args)) return;
        auto& saves = game::GameLevelSaveLoadController::GameSaveEvent;
        saves.Remove(saveHook_);
        saveHook_ = saves.Add(*this, [this] { OnSave(); });
        SaveLoadController* store = SaveLoadController::Instance;
        if (store && store->isSetUpComplete) return LoadSaved(*store);
        SaveLoadController::SetUpComplete.Remove(setUpHook_);
        setUpHook_ = SaveLoadController::SetUpComplete.Add(*this, [this] {
            SaveLoadController::SetUpComplete.Remove(setUpHook_);
            if (SaveLoadController::Instance) LoadSaved(*SaveLoadController::Instance);
        });
    }
    void OnRunVictory(const AchivementArgs&) override { LeaveSaves(); }
    void OnRunDefeat(const AchivementArgs&) override { LeaveSaves(); }

protected:
    // Unlocked, it has nothing more to save: it leaves the saves at once rather than at the run's end,
    // which it no longer hears.
    void OnUnlock(const AchivementArgs& args) override {
        LeaveSaves();
        Achievment::OnUnlock(args);
    }
    // Takes over the progress saved in the run being continued.
    virtual void OnLoad(const T& saved) = 0;
    // The progress to save, or null.
    virtual std::shared_ptr<T> OnSaveRequest() = 0;
    // Whether this run is tracked at all.
    virtual bool CanInvoke(const AchivementArgs& args) = 0;
    virtual std::string GetSaveName() const = 0;

    void LeaveSaves() {
        if (UseSaveLoad) game::GameLevelSaveLoadController::GameSaveEvent.Remove(saveHook_);
        saveHook_ = 0;
    }

private:
    void LoadSaved(SaveLoadController& store) {
        game::GameLevelSaveLoadController* run = nullptr;
        store.TryGetSaveLoadComponent(run);
        GameLevelSaveLoadController = run;
        std::shared_ptr<T> saved;
        if (run && run->HasSaveData() && run->GetSaveData().TryGetData(saved)) OnLoad(*saved);
    }
    void OnSave() {
        game::GameLevelSaveLoadController* run = GameLevelSaveLoadController.Get();
        if (!run) {
            engine::Log::Info("GameSaveLoad == NULL");
            return;
        }
        if (std::shared_ptr<T> progress = OnSaveRequest())
            run->GetSaveData().SetData(GetSaveName(), progress);
    }

    engine::ListenerId saveHook_ = 0, setUpHook_ = 0;
};

}  // namespace game
