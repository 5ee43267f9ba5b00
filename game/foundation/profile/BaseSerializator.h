// BaseSerializator: where the profile's records are stored and read back, by key.
#pragma once

#include <memory>
#include <string>

#include "game/foundation/records/Serializable.h"

namespace game {

class BaseSerializator {
public:
    enum class LoadStatus {
        Loaded,      // the record was read
        Missing,     // nothing is stored under the key
        Unreadable,  // something is stored but it is not a record of the expected type
    };
    struct LoadResult {
        LoadStatus status = LoadStatus::Missing;
        std::shared_ptr<Serializable> record;
        std::string problem;  // why an Unreadable entry was refused
    };

    virtual ~BaseSerializator() = default;

    // Stores the record under the key and makes it durable; false when the storage could not be written.
    virtual bool SaveFile(const std::string& saveFileName, const Serializable& dataToSave) = 0;
    virtual LoadResult Load(const std::string& saveFileName) = 0;
    virtual bool HasSaveFile(const std::string& saveFileName) = 0;
    virtual void RemoveSaveFile(const std::string& saveFileName) = 0;

    // The record stored under the key when it is a T.
    template <class T>
    bool TryLoadFile(const std::string& saveFileName, std::shared_ptr<T>& data) {
        LoadResult result = Load(saveFileName);
        data = std::dynamic_pointer_cast<T>(result.record);
        return data != nullptr;
    }
};

}  // namespace game
