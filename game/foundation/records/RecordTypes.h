// The registry of record types by their stored type name, so a stored profile can recreate its records.
// Each record file registers its types once:
//     [[maybe_unused]] static const bool registered = RecordTypes::Register<CurrencySaveData, CheatsData>();
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/records/Serializable.h"

namespace game {

class RecordTypes {
public:
    using Factory = std::function<std::unique_ptr<Serializable>()>;

    template <class... T>
    static bool Register() {
        (Add(std::string(T().TypeName()),
             [] { return std::unique_ptr<Serializable>(std::make_unique<T>()); }),
         ...);
        return true;
    }
    // A new record of that type, or null when no type has that name.
    static std::unique_ptr<Serializable> Create(std::string_view typeName);
    static std::vector<std::string> Names();

private:
    static void Add(std::string typeName, Factory factory);
    static std::map<std::string, Factory, std::less<>>& Factories();
};

// A stored record whose type this build does not know (a type since removed, say). It keeps its bytes and
// writes them back unchanged, so the profile never loses data it cannot read.
class OpaqueRecord : public Serializable {
public:
    OpaqueRecord(std::string typeName, int version) : typeName_(std::move(typeName)), version_(version) {}

    std::string_view TypeName() const override { return typeName_; }
    int Version() const override { return version_; }
    void Serialize(RecordArchive& archive) override;

private:
    std::string typeName_;
    int version_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace game
