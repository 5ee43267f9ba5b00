// The record-type registry and the record kept for a type this build does not know.
#include "game/foundation/records/RecordTypes.h"

#include "engine/core/Log.h"
#include "game/foundation/records/RecordArchive.h"

namespace game {

// Maps stored type names to factories, so a record can be recreated from its name alone. The map
// is built on first use because registrations may run during static initialisation, before a
// namespace-scope map would be sure to exist.
std::map<std::string, RecordTypes::Factory, std::less<>>& RecordTypes::Factories() {
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

void RecordTypes::Add(std::string typeName, Factory factory) {
    // emplace leaves an existing entry alone, so for a duplicate name the first factory stays.
    auto [it, added] = Factories().emplace(typeName, std::move(factory));
    if (!added) engine::Log::Error("Two record types are named " + typeName);
}

std::unique_ptr<Serializable> RecordTypes::Create(std::string_view typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

std::vector<std::string> RecordTypes::Names() {
    std::vector<std::string> names;
    for (auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

void OpaqueRecord::Serialize(RecordArchive& archive) {
    archive.RawBytes(bytes_);
}

}  // namespace game
