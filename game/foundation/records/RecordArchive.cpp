// Reading and writing the fields of records, with every count and length checked against the bytes left.
#include "game/foundation/records/RecordArchive.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "game/foundation/records/RecordTypes.h"

namespace game {

// Moves record fields between memory and little-endian bytes through the same calls in both
// directions; a null out_ means reading. Fixed-size values go through Put, which appends, or Get,
// which consumes bytes at pos_. After the first failure Get returns zeros without moving, so a
// Serialize can run to its end and its caller checks ok() afterwards. WriteRecord and ReadRecord
// put a type name, version and length around a nested record and hand its fields to an inner
// archive one level deeper.
RecordArchive RecordArchive::Writer(std::vector<std::uint8_t>& out, int version) {
    return RecordArchive(&out, {}, version, 0);
}

RecordArchive RecordArchive::Reader(std::span<const std::uint8_t> bytes, int version, int depth) {
    return RecordArchive(nullptr, bytes, version, depth);
}

void RecordArchive::Fail(std::string reason) {
    if (error_.empty()) error_ = std::move(reason);
}

void RecordArchive::FailRange(std::string_view field, const std::string& value, const std::string& min,
                              const std::string& max) {
    Fail(std::string(field) + " " + value + " is out of range (" + min + " to " + max + ")");
}

// Six significant digits are enough for an error text, and fit the buffer: 1e10 becomes "1e+10".
std::string RecordArchive::FloatText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

void RecordArchive::Put(std::uint64_t bits, int size) {
    for (int i = 0; i < size; ++i) out_->push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

std::uint64_t RecordArchive::Get(int size) {
    if (!ok()) return 0;
    // Checked before pos_ moves, so pos_ never passes the end and the unsigned subtraction in
    // remaining() cannot wrap.
    if (remaining() < static_cast<size_t>(size)) {
        Fail("the record ends too early");
        return 0;
    }
    std::uint64_t bits = 0;
    for (int i = 0; i < size; ++i) bits |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += static_cast<size_t>(size);
    return bits;
}

void RecordArchive::Value(bool& v) {
    if (!reading()) return Put(v ? 1 : 0, 1);
    const std::uint64_t b = Get(1);
    if (b > 1) Fail("a flag holds a value other than 0 or 1");
    v = b == 1;
}

void RecordArchive::Value(std::int32_t& v) {
    if (!reading()) return Put(static_cast<std::uint32_t>(v), 4);
    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(Get(4)));
}

void RecordArchive::Value(std::int64_t& v) {
    if (!reading()) return Put(static_cast<std::uint64_t>(v), 8);
    v = static_cast<std::int64_t>(Get(8));
}

void RecordArchive::Value(float& v) {
    if (!reading()) return Put(std::bit_cast<std::uint32_t>(v), 4);
    v = std::bit_cast<float>(static_cast<std::uint32_t>(Get(4)));
}

void RecordArchive::Value(double& v) {
    if (!reading()) return Put(std::bit_cast<std::uint64_t>(v), 8);
    v = std::bit_cast<double>(Get(8));
}

void RecordArchive::Count(std::uint32_t& count) {
    if (!reading()) return Put(count, 4);
    count = static_cast<std::uint32_t>(Get(4));
    // With 10 bytes left a count of 10 passes and 11 fails. ReadRecord relies on the same check
    // for its byte length.
    if (ok() && count > remaining()) Fail("a list or text is longer than the bytes left");
}

void RecordArchive::Value(std::string& v) {
    auto count = static_cast<std::uint32_t>(v.size());
    Count(count);
    if (!reading()) {
        out_->insert(out_->end(), v.begin(), v.end());
        return;
    }
    // On a refused count the string keeps its earlier content.
    if (!ok()) return;
    v.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), count);
    pos_ += count;
}

void RecordArchive::Value(engine::DateTime& v) {
    // The years 1 to 9999: the calendar's arithmetic holds for every date-time in them.
    constexpr std::int64_t kFirst = -62'135'596'800'000, kLast = 253'402'300'799'999;
    Value(v.unixMillis, "a date-time (milliseconds since 1970)", kFirst, kLast);
}

void RecordArchive::Value(engine::RandomState& v) {
    for (std::uint32_t& word : v.s) {
        if (!reading()) {
            Put(word, 4);
        } else {
            word = static_cast<std::uint32_t>(Get(4));
        }
    }
}

void RecordArchive::RawBytes(std::vector<std::uint8_t>& bytes) {
    if (!reading()) {
        out_->insert(out_->end(), bytes.begin(), bytes.end());
        return;
    }
    // Taking everything to the end is right only because ReadRecord gives the inner archive
    // exactly one record's bytes.
    bytes.assign(bytes_.begin() + static_cast<long>(pos_), bytes_.end());
    pos_ = bytes_.size();
}

void RecordArchive::WriteRecord(const Serializable* record) {
    // A null record is stored as an empty name alone, which ReadRecord turns back into null
    // without failing.
    std::string typeName = record ? std::string(record->TypeName()) : std::string();
    Value(typeName);
    if (!record) return;
    std::int32_t version = record->Version();
    Value(version);
    const size_t lengthAt = out_->size();
    // Holds the place of the length, which is known only once the fields are written.
    Put(0, 4);
    // Serialize() also reads, so it is not const; writing only looks at the record.
    RecordArchive inner(out_, {}, version, depth_ + 1);
    const_cast<Serializable*>(record)->Serialize(inner);
    // The 4 length bytes are not counted: with lengthAt 20 and 60 bytes in the buffer, the length
    // is 36.
    const auto length = static_cast<std::uint32_t>(out_->size() - lengthAt - 4);
    for (int i = 0; i < 4; ++i) (*out_)[lengthAt + i] = static_cast<std::uint8_t>(length >> (8 * i));
}

std::shared_ptr<Serializable> RecordArchive::ReadRecord() { return ReadRecord(nullptr); }

std::shared_ptr<Serializable> RecordArchive::ReadRecordOrSkip(std::string& problem) {
    // Clearing first lets the caller tell null results apart: a filled problem means a skipped
    // record, an empty one with ok() a stored null.
    problem.clear();
    return ReadRecord(&problem);
}

// With `skipped`, a record refused for its own bytes is passed over (its length is known) instead of
// stopping the read.
std::shared_ptr<Serializable> RecordArchive::ReadRecord(std::string* skipped) {
    // Used only for faults inside the record's own bytes; header faults call Fail directly, even
    // when skipping is allowed.
    const auto refuse = [&](std::string reason) -> std::shared_ptr<Serializable> {
        if (skipped) *skipped = std::move(reason);
        else Fail(std::move(reason));
        return nullptr;
    };
    std::string typeName;
    Value(typeName);
    if (!ok() || typeName.empty()) return nullptr;
    std::int32_t version = 0;
    Value(version);
    std::uint32_t length = 0;
    Count(length);
    if (!ok()) return nullptr;
    if (version < 1) {
        Fail("record " + typeName + " has no valid layout version");
        return nullptr;
    }
    // A reader that starts at depth 0 accepts 16 levels of records; the 17th is refused.
    if (depth_ + 1 > kMaxDepth) {
        tooDeep_ = true;
        Fail("records are nested too deeply");
        return nullptr;
    }
    std::shared_ptr<Serializable> record = RecordTypes::Create(typeName);
    // An unknown type keeps its stored version, so it is written back under the same header.
    if (!record) record = std::make_shared<OpaqueRecord>(typeName, version);
    RecordArchive inner(nullptr, bytes_.subspan(pos_, length), version, depth_ + 1);
    record->Serialize(inner);
    // Moves by the stored length, not by what the record consumed, so the next field is found even
    // after a refused record.
    pos_ += length;
    // Nesting beyond the limit is no damaged record but crafted bytes: the whole stream is refused.
    if (inner.tooDeep_) {
        // Passed up level by level, and tested before refuse(), so that a skipping caller cannot
        // swallow it.
        tooDeep_ = true;
        Fail(typeName + ": " + inner.error());
        return nullptr;
    }
    if (!inner.ok()) return refuse(typeName + ": " + inner.error());
    // A record written by a newer build may carry fields this build does not know; any other leftover
    // means the bytes do not match the record.
    if (inner.remaining() > 0 && version <= record->Version())
        return refuse(typeName + ": the record has bytes that belong to no field");
    // If this build's Version() is 2, leftover bytes refuse a record stored as version 2 but are
    // ignored in one stored as version 3.
    return record;
}

}  // namespace game
