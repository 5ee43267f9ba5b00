// The stored profile's outer layout: mark, version, length and checksum around the root record.
#include "game/foundation/records/RecordCodec.h"

#include <zlib.h>

#include "game/foundation/records/RecordArchive.h"

namespace game {

namespace {

// Puts a fixed header before one encoded root record and takes it off again. Encode has
// RecordArchive write the payload and Frame adds the header. Decode checks mark, format version,
// length and checksum in that order before RecordArchive parses anything, and reports a refusal as
// a null record with a reason.
constexpr std::uint8_t kMark[4] = {'U', 'G', 'S', 'V'};
// The fields start at offsets 0, 4, 6 and 10 and the payload at 14; Frame and Decode repeat these
// offsets as literals, so they must change together.
constexpr size_t kHeaderSize = 4 + 2 + 4 + 4;

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

// Overwrites bytes that must already exist, which is why Frame sizes the header first. The value
// 300 in 2 bytes becomes 0x2C, 0x01.
void PutLE(std::vector<std::uint8_t>& out, size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetLE(std::span<const std::uint8_t> bytes, size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

}  // namespace

std::vector<std::uint8_t> RecordCodec::Encode(const Serializable& root) {
    std::vector<std::uint8_t> payload;
    RecordArchive archive = RecordArchive::Writer(payload, root.Version());
    archive.WriteRecord(&root);
    return Frame(payload);
}

std::vector<std::uint8_t> RecordCodec::Frame(std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> out(kHeaderSize, 0);
    for (int i = 0; i < 4; ++i) out[i] = kMark[i];
    PutLE(out, 4, kFormatVersion, 2);
    PutLE(out, 6, static_cast<std::uint32_t>(payload.size()), 4);
    PutLE(out, 10, Crc32(payload), 4);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

RecordCodec::Decoded RecordCodec::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderSize || !std::equal(kMark, kMark + 4, bytes.begin()))
        return {nullptr, "the bytes are not a record stream of this game"};
    const std::uint32_t format = GetLE(bytes, 4, 2);
    if (format == 0 || format > kFormatVersion)
        return {nullptr, "the record stream has format version " + std::to_string(format) +
                             ", which this build cannot read"};
    const std::uint32_t length = GetLE(bytes, 6, 4);
    const std::span<const std::uint8_t> payload = bytes.subspan(kHeaderSize);
    if (payload.size() != length)
        return {nullptr, "the record stream is " + std::to_string(payload.size()) + " bytes long where " +
                             std::to_string(length) + " were written (cut short or padded)"};
    if (Crc32(payload) != GetLE(bytes, 10, 4))
        return {nullptr, "the record stream fails its checksum (altered)"};
    // This outer archive stands at depth 0; ReadRecord reads the root's fields at depth 1 with the
    // version stored in the record, not the 1 given here.
    RecordArchive archive = RecordArchive::Reader(payload, 1);
    std::shared_ptr<Serializable> record = archive.ReadRecord();
    if (!archive.ok()) return {nullptr, archive.error()};
    // An empty type name reads as null without an error, so it needs its own check.
    if (!record) return {nullptr, "the record stream holds no record"};
    // The header's length covers the whole payload, while the record has a length of its own that
    // may end sooner.
    if (archive.remaining() > 0) return {nullptr, "the record stream has bytes after its record"};
    return {record, ""};
}

}  // namespace game
