// The byte layout of a stored profile: a header that tells our bytes from foreign, cut or altered ones, then
// one root record (see RecordArchive for the fields).
//
//   "UGSV"           4 bytes, the mark of a record stream of this game
//   format version   uint16, the version of this outer layout (kFormatVersion)
//   payload length   uint32
//   payload CRC-32   uint32 (zlib's crc32 of the payload)
//   payload          the root record: type name, layout version, length, fields
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/foundation/records/Serializable.h"

namespace game {

class RecordCodec {
public:
    static constexpr std::uint16_t kFormatVersion = 1;

    struct Decoded {
        std::shared_ptr<Serializable> record;  // null when the bytes were refused
        std::string error;                     // why they were refused
    };

    static std::vector<std::uint8_t> Encode(const Serializable& root);
    // The header around an already encoded root record.
    static std::vector<std::uint8_t> Frame(std::span<const std::uint8_t> payload);
    static Decoded Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace game
