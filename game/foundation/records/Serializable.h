// The base of everything the profile stores: a record with a stable type name, a layout version and one
// Serialize() that lists its fields in order, so the same code writes them and reads them back.
#pragma once

#include <string_view>

namespace game {

class RecordArchive;

class Serializable {
public:
    virtual ~Serializable() = default;

    // The name written before the record's bytes. It is part of every stored profile: never change it.
    virtual std::string_view TypeName() const = 0;
    // The record's layout version. Raise it when a field is added, and read the new field only from the
    // versions that have it (`if (a.version() >= 2) a.Value(newField);`), so older profiles still load.
    virtual int Version() const { return 1; }
    // Writes or reads every field in declared order (a base record's fields first).
    virtual void Serialize(RecordArchive& archive) = 0;

    bool operator==(const Serializable&) const = default;
};

}  // namespace game
