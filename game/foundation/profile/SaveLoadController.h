// SaveLoadController: the profile store. One persistent component, created by the boot scene, that loads the
// profile container from the preference store ("ProfileData"), wires every record holder of the loaded scenes
// to its record, and writes the whole container at the next physics step after any request.
//
// Holders are found once, at set-up: put them on the store's object or its children so they persist with it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "game/foundation/profile/BinarySerializator.h"
#include "game/foundation/profile/GameFullaveData.h"
#include "game/foundation/profile/ISaveLoadComponent.h"

namespace game {

class SaveLoadController : public engine::Component {
public:
    using GameFullaveData = game::GameFullaveData;

    static constexpr const char* SaveFileName = "SaveFile";    // an older key, only ever deleted
    static constexpr const char* ProfileName = "ProfileData";  // the key of the profile
    // A stored profile that cannot be read is copied under this prefix (and the time) before anything else.
    static constexpr const char* BackupPrefix = "ProfileData.unreadable.";

    static SaveLoadController* Instance;
    // Raised at the end of every set-up.
    static engine::Event<> SetUpComplete;

    std::string mainMenuSceneName;  // designer data
    bool saveOnDestroy = true;
    bool requestedSaveWrite = false;
    bool isSetUpComplete = false;

    void Read(engine::FieldReader& r) override;

    // The first holder of type T, in set-up order.
    template <class T>
    bool TryGetSaveLoadComponent(T*& component) const {
        component = nullptr;
        for (ISaveLoadComponent* holder : Holders())
            if ((component = dynamic_cast<T*>(holder))) return true;
        return false;
    }

    // The container entry of that name when its record is a T; null otherwise.
    template <class T>
    std::shared_ptr<T> LoadObject(const std::string& name) const {
        if (!fullSaveData) return nullptr;
        const ComponentSavedata* entry = fullSaveData->Find(name);
        return entry ? std::dynamic_pointer_cast<T>(entry->data) : nullptr;
    }

    // Puts the record in the container under the name and requests a write.
    void SaveObject(std::shared_ptr<Serializable> obj, const std::string& name);
    // Requests a write at the next physics step (for records changed in place).
    void WriteAllDataToDisk() { requestedSaveWrite = true; }
    void RemoveSaveData(const std::string& name);
    // Deletes the stored profile and sets up again with a fresh one; nothing is written when the store ends.
    void DeleteAllData();
    // Reloads the container from storage and has every holder read its record again.
    void ResetSaveData();

    const GameFullaveData* FullSaveData() const { return fullSaveData.get(); }
    BinarySerializator& Serializator() { return bs; }
    // The holders found at set-up that still exist, in set-up order.
    std::vector<ISaveLoadComponent*> Holders() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    struct HolderEntry {
        ISaveLoadComponent* holder;
        engine::Ref<engine::Component> life;
    };

    void SetUp();
    void LoadContainer();
    void KeepUnreadableProfile(const std::string& problem);
    // Some records of a readable profile were refused: the stored text is backed up, they start afresh.
    void KeepRefusedRecords();
    std::optional<std::string> BackUpStoredProfile(bool removeProfile);
    void WriteContainer();
    void OnSceneLoaded(const std::string& sceneName);

    std::vector<HolderEntry> saveLoadComponents;
    BinarySerializator bs;
    std::shared_ptr<GameFullaveData> fullSaveData;
    bool writesBlocked_ = false;  // an unreadable stored profile could not be backed up: never write over it
};

}  // namespace game
