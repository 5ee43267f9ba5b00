// BinarySerializator: stores records in the engine's preference store as Base64 text of their bytes
// (RecordCodec), flushing the store after every change.
#pragma once

#include <string>

#include "game/foundation/profile/BaseSerializator.h"

namespace engine {
class PreferenceStore;
}

namespace game {

class BinarySerializator : public BaseSerializator {
public:
    // Without a preference store nothing is stored and nothing is found (an error is logged on writes).
    explicit BinarySerializator(engine::PreferenceStore* store = nullptr);

    bool SaveFile(const std::string& saveFileName, const Serializable& dataToSave) override;
    // Missing when the key is absent; Unreadable when its text is not Base64, not our bytes, cut, altered,
    // or holds no record.
    LoadResult Load(const std::string& saveFileName) override;
    bool HasSaveFile(const std::string& saveFileName) override;
    void RemoveSaveFile(const std::string& saveFileName) override;

    // Named in log lines: the file the preference store keeps the records in (empty without a store).
    std::string SaveFilePath() const;
    engine::PreferenceStore* store() const { return store_; }

private:
    engine::PreferenceStore* store_;
};

}  // namespace game
