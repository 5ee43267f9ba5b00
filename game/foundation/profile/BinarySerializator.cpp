// Records in the preference store: bytes from RecordCodec, stored as standard Base64 text.
#include "game/foundation/profile/BinarySerializator.h"

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "game/foundation/records/RecordCodec.h"

namespace game {

// Encodes a record to bytes and then to Base64 text under a key of the preference store, and
// undoes both steps on a load. Saving and removing flush the store at once; loading and lookups
// only read it. The store pointer is not owned, and without one a load finds nothing and a save
// returns false.
BinarySerializator::BinarySerializator(engine::PreferenceStore* store) : store_(store) {}

bool BinarySerializator::SaveFile(const std::string& saveFileName, const Serializable& dataToSave) {
    if (!store_) {
        engine::Log::Error("No preference store: " + saveFileName + " is not saved");
        return false;
    }
    store_->SetString(saveFileName, engine::Base64Encode(RecordCodec::Encode(dataToSave)));
    return store_->Save();
}

BaseSerializator::LoadResult BinarySerializator::Load(const std::string& saveFileName) {
    if (!store_) return {};
    const std::optional<std::string> text = store_->GetString(saveFileName);
    if (!text) return {};
    // A failure in either decoding layer gives Unreadable rather than Missing, and
    // SaveLoadController relies on the difference: it backs up unreadable text before starting a
    // fresh profile.
    const std::optional<std::vector<std::uint8_t>> bytes = engine::Base64Decode(*text);
    if (!bytes) return {LoadStatus::Unreadable, nullptr, "the stored text is not Base64"};
    RecordCodec::Decoded decoded = RecordCodec::Decode(*bytes);
    if (!decoded.record) return {LoadStatus::Unreadable, nullptr, decoded.error};
    return {LoadStatus::Loaded, std::move(decoded.record), ""};
}

bool BinarySerializator::HasSaveFile(const std::string& saveFileName) {
    return store_ && store_->HasKey(saveFileName);
}

void BinarySerializator::RemoveSaveFile(const std::string& saveFileName) {
    if (!store_) return;
    store_->DeleteKey(saveFileName);
    store_->Save();
}

std::string BinarySerializator::SaveFilePath() const { return store_ ? store_->filePath().string() : std::string(); }

}  // namespace game
