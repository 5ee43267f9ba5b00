// SaveLoadComponent<T>: the base of every profile record holder. A holder is a scene component that owns one
// record of type T under its key (`saveName`, assigned by its SetUp), reads and changes it in memory, and
// asks the store to write. To make a component a holder:
//
//     class CurrencyHolder : public SaveLoadComponent<CurrencySaveData> {
//     public:
//         void SetUp(SaveLoadController&) override { saveName = "CurrencyController"; }
//     };
//     ENGINE_COMPONENT(CurrencyHolder);   // in the .cpp; then put it under the store's object in Boot.json
//
// then change GetSaveData() in place and call store.WriteAllDataToDisk(), or Save_SaveData(store).
#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/foundation/profile/ISaveLoadComponent.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/foundation/records/SaveData.h"

namespace game {

template <class T>
requires std::derived_from<T, SaveData>
class SaveLoadComponent : public engine::Component, public ISaveLoadComponent {
public:
    std::shared_ptr<T> saveData;  // the record, one object with the container's entry
    std::string saveName;         // the key
    int awakeOrder = 0;           // the holder's order in the store's steps (scene data unless SetUp sets it)

    void Read(engine::FieldReader& r) override { r.Field("awakeOrder", awakeOrder); }

    // The record; a new one is created and kept when there is none.
    T& GetSaveData() {
        if (!saveData) saveData = std::make_shared<T>();
        return *saveData;
    }

    // The record came from storage.
    virtual bool HasSaveData() const { return saveData && saveData->isLoadedFromDisk; }

    int CompareTo(const SaveLoadComponent& other) const {
        return (awakeOrder > other.awakeOrder) - (awakeOrder < other.awakeOrder);
    }

    int GetOrder() const override { return awakeOrder; }
    void OnAwake(SaveLoadController&) override {}
    void OnAfterAwake(SaveLoadController&) override {}
    void OnStart(SaveLoadController&) override {}

    void Load_SaveData(SaveLoadController& store) override {
        saveData = store.LoadObject<T>(saveName);
        if (saveData) {
            saveData->isLoadedFromDisk = true;
            saveData->isGameJustLoaded = true;
        } else {
            saveData = std::make_shared<T>();
        }
    }
    void ResetData(SaveLoadController& store) override { SaveLoadComponent::Load_SaveData(store); }

    void Save_SaveData(SaveLoadController& store) override {
        T& record = GetSaveData();
        const bool loaded = record.isLoadedFromDisk;
        record.isLoadedFromDisk = false;
        store.SaveObject(saveData, saveName);
        record.isLoadedFromDisk = loaded;
        record.isGameJustLoaded = false;
    }
};

}  // namespace game
