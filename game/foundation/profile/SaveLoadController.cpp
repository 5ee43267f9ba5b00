// The profile store: set-up, the write at the next physics step, the write when the store ends, the reload on
// the main menu, and the recovery from a stored profile that cannot be read.
#include "game/foundation/profile/SaveLoadController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/records/WorldClock.h"

namespace game {

SaveLoadController* SaveLoadController::Instance = nullptr;
engine::Event<> SaveLoadController::SetUpComplete;

void SaveLoadController::Read(engine::FieldReader& r) {
    r.Field("mainMenuSceneName", mainMenuSceneName);
}

void SaveLoadController::Awake() {
    if (Instance && Instance != this) {
        // The first store wins; a later scene's copy goes with its whole object.
        world().Destroy(&gameObject());
        return;
    }
    Instance = this;
    world().DontDestroyOnLoad(&gameObject());
    bs = BinarySerializator(world().Service<engine::PreferenceStore>());
    SetUp();
    world().sceneLoaded.Add(*this, [this](const std::string& sceneName) { OnSceneLoaded(sceneName); });
}

void SaveLoadController::SetUp() {
    LoadContainer();
    saveLoadComponents.clear();
    for (ISaveLoadComponent* holder : world().FindObjectsOfType<ISaveLoadComponent>(true))
        saveLoadComponents.push_back(
            {holder, engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(holder))});
    for (ISaveLoadComponent* holder : Holders()) holder->SetUp(*this);
    for (ISaveLoadComponent* holder : Holders()) holder->Load_SaveData(*this);
    std::stable_sort(saveLoadComponents.begin(), saveLoadComponents.end(),
                     [](const HolderEntry& a, const HolderEntry& b) {
                         return a.holder->GetOrder() < b.holder->GetOrder();
                     });
    for (ISaveLoadComponent* holder : Holders()) holder->OnAwake(*this);
    for (ISaveLoadComponent* holder : Holders()) holder->OnAfterAwake(*this);
    isSetUpComplete = true;
    SetUpComplete.Invoke();
}

void SaveLoadController::Start() {
    for (ISaveLoadComponent* holder : Holders()) holder->OnStart(*this);
}

std::vector<ISaveLoadComponent*> SaveLoadController::Holders() const {
    std::vector<ISaveLoadComponent*> live;
    for (const HolderEntry& e : saveLoadComponents)
        if (e.life) live.push_back(e.holder);
    return live;
}

void SaveLoadController::LoadContainer() {
    writesBlocked_ = false;
    BaseSerializator::LoadResult loaded = bs.Load(ProfileName);
    fullSaveData = std::dynamic_pointer_cast<GameFullaveData>(loaded.record);
    if (fullSaveData) {
        engine::Log::Info("Found a save file at: " + bs.SaveFilePath());
        if (!fullSaveData->refusedRecords.empty()) KeepRefusedRecords();
        return;
    }
    fullSaveData = std::make_shared<GameFullaveData>();
    if (loaded.status == BaseSerializator::LoadStatus::Missing) {
        engine::Log::Info("Could not find a save file at: " + bs.SaveFilePath());
        return;
    }
    KeepUnreadableProfile(loaded.record
                              ? "it holds a " + std::string(loaded.record->TypeName()) + ", not a profile"
                              : loaded.problem);
}

// Copies the stored profile text under a new backup key, in one atomic flush with whatever else the store
// holds changed; the key, or nothing when the flush failed (the copy is then taken back).
std::optional<std::string> SaveLoadController::BackUpStoredProfile(bool removeProfile) {
    engine::PreferenceStore* store = bs.store();
    const std::optional<std::string> text = store->GetString(ProfileName);
    const engine::DateTime now = UtcNow(world());
    std::string backupKey = BackupPrefix + engine::FormatStamp(now);
    for (int n = 2; store->HasKey(backupKey); ++n)
        backupKey = BackupPrefix + engine::FormatStamp(now) + "-" + std::to_string(n);
    store->SetString(backupKey, *text);
    if (removeProfile) store->DeleteKey(ProfileName);
    if (store->Save()) return backupKey;
    store->DeleteKey(backupKey);
    store->SetString(ProfileName, *text);
    return std::nullopt;
}

void SaveLoadController::KeepUnreadableProfile(const std::string& problem) {
    // The copy and the removal reach the disk in one atomic flush, so the text is never lost on the way.
    const std::optional<std::string> backupKey = BackUpStoredProfile(true);
    if (!backupKey) {
        engine::Log::Error("The stored profile cannot be read (" + problem +
                           ") and its backup could not be written; the game starts with a fresh profile and "
                           "will not write over the stored one");
        writesBlocked_ = true;
        return;
    }
    engine::Log::Error("The stored profile cannot be read (" + problem + "); it is kept under the key \"" +
                       *backupKey + "\" and the game starts with a fresh profile");
}

void SaveLoadController::KeepRefusedRecords() {
    std::string names, problems;
    for (const RefusedRecord& r : fullSaveData->refusedRecords) {
        names += (names.empty() ? "\"" : ", \"") + r.name + "\"";
        problems += (problems.empty() ? "" : "; ") + r.problem;
    }
    // The stored text keeps the refused records; the next write leaves them out of the profile.
    const std::optional<std::string> backupKey = BackUpStoredProfile(false);
    if (!backupKey) {
        engine::Log::Error("The stored record " + names + " cannot be read (" + problems +
                           ") and the profile's backup could not be written; the record starts afresh and the "
                           "game will not write over the stored profile");
        writesBlocked_ = true;
        return;
    }
    engine::Log::Error("The stored record " + names + " cannot be read (" + problems +
                       "); the stored profile is kept under the key \"" + *backupKey +
                       "\", that record starts afresh and every other record is kept");
}

void SaveLoadController::SaveObject(std::shared_ptr<Serializable> obj, const std::string& name) {
    if (!fullSaveData) {
        engine::Log::Error("CANT Save OBJECT!");
        return;
    }
    fullSaveData->Add({name, std::move(obj)});
    engine::Log::Info("Saving for object:" + name);
    requestedSaveWrite = true;
}

void SaveLoadController::RemoveSaveData(const std::string& name) {
    if (fullSaveData) fullSaveData->Remove(name);
}

void SaveLoadController::DeleteAllData() {
    saveOnDestroy = false;
    bs.RemoveSaveFile(SaveFileName);
    bs.RemoveSaveFile(ProfileName);
    SetUp();
}

void SaveLoadController::ResetSaveData() {
    LoadContainer();
    for (ISaveLoadComponent* holder : Holders()) holder->ResetData(*this);
}

void SaveLoadController::WriteContainer() {
    requestedSaveWrite = false;
    if (writesBlocked_) {
        engine::Log::Error("The profile is not written: the unreadable stored profile has no backup yet");
        return;
    }
    if (fullSaveData) bs.SaveFile(ProfileName, *fullSaveData);
}

void SaveLoadController::Update() {
    if (requestedSaveWrite) world().RequestFrame();  // written in the next fixed step, not a still minute later
}

void SaveLoadController::FixedUpdate() {
    if (requestedSaveWrite) WriteContainer();
}

void SaveLoadController::OnSceneLoaded(const std::string& sceneName) {
    if (!isSetUpComplete || sceneName != mainMenuSceneName) return;
    // What was saved in memory but not yet written reaches storage before the reload reads it back.
    if (requestedSaveWrite) WriteContainer();
    ResetSaveData();
}

void SaveLoadController::OnDestroy() {
    if (Instance != this) return;
    if (saveOnDestroy) {
        for (ISaveLoadComponent* holder : Holders()) holder->Save_SaveData(*this);
        WriteContainer();
    }
    Instance = nullptr;
}

ENGINE_COMPONENT(SaveLoadController);

}  // namespace game
