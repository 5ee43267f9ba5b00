// GameLevelSaveLoadData: the run in progress, stored in the profile under "GameSave": the save date, the
// states of both random streams at the last full save, and the named parts that the run's save users write.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/records/ComponentSavedata.h"
#include "game/foundation/records/SaveData.h"

namespace game {

class GameLevelSaveLoadData : public SaveData {
public:
    engine::DateTime saveDate;             // when the last full or mid-level save ran
    engine::RandomState LevelGenSeed;      // the level-generation stream at the last full save
    engine::RandomState itemPoolingSeed;   // the item-pool stream at the last full save
    bool hasGameLevelSave = false;         // parts were written; reads answer nothing while false
    std::vector<ComponentSavedata> datas;  // the named parts, names unique, in order of first writing

    // Sets hasGameLevelSave; replaces the record of the part with that name, or appends a new part.
    template <class T>
    void SetData(const std::string& name, std::shared_ptr<T> data) {
        hasGameLevelSave = true;
        for (auto& part : datas)
            if (part.name == name) {
                part.data = std::move(data);
                return;
            }
        datas.push_back({name, std::move(data)});
    }

    // The first part of that name; false while nothing was saved, when no part has the name, or when the
    // part holds another type (an error).
    template <class T>
    bool TryGetData(const std::string& name, std::shared_ptr<T>& data) const {
        data.reset();
        if (!hasGameLevelSave) return false;
        for (auto& part : datas) {
            if (part.name != name) continue;
            data = std::dynamic_pointer_cast<T>(part.data);
            if (!data) engine::Log::Error("The run save's part " + name + " holds a record of another type");
            return data != nullptr;
        }
        return false;
    }

    // The first part whose record is a T, whatever its name.
    template <class T>
    bool TryGetData(std::shared_ptr<T>& data) const {
        data.reset();
        if (!hasGameLevelSave) {
            engine::Log::Info("hasGameLevelSave= false");
            return false;
        }
        for (auto& part : datas)
            if ((data = std::dynamic_pointer_cast<T>(part.data))) return true;
        return false;
    }

    // A run can be continued only from a record that says so and has parts.
    bool HasRun() const { return hasGameLevelSave && !datas.empty(); }

    std::string_view TypeName() const override { return "GameLevelSaveLoadData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(saveDate);
        a.Value(LevelGenSeed);
        a.Value(itemPoolingSeed);
        a.Value(hasGameLevelSave);
        a.Value(datas);
    }
};

}  // namespace game
