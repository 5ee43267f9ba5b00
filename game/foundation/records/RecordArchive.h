// RecordArchive: writes a record's fields to bytes, or reads them back, through one list of calls:
//
//     void Serialize(RecordArchive& a) override {
//         SaveData::Serialize(a);
//         a.Value(money);
//         a.Value(itemBoxes);
//     }
//
// Encoding, little-endian: bool 1 byte; int32 and float 4; int64 and double 8 (floats by their exact bits);
// enumerations as int32; date-times as int64 milliseconds since 1970 UTC; random states as four uint32;
// strings and lists as a uint32 count, then the bytes or the elements; a plain struct (one with a
// Serialize(RecordArchive&) member) as its fields; a nested record (a shared_ptr to a Serializable) as its
// type name, its layout version, a uint32 byte length and its bytes, or an empty type name for none.
//
// Reading never trusts the bytes: every count is checked against what is left, every number that a record
// gives a range (Value(field, name, min, max)) against its range, and every date-time against the years 1 to
// 9999; the first problem stops the read and is kept in error(); the record then holds partial values and
// must be thrown away.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/foundation/records/Serializable.h"

namespace game {

class RecordArchive;

template <class T>
concept ArchivedStruct = requires(T& t, RecordArchive& a) {
    t.Serialize(a);
}
&&!std::derived_from<T, Serializable>;

class RecordArchive {
public:
    // An archive that appends to `out`; `version` is the layout version of the record being written.
    static RecordArchive Writer(std::vector<std::uint8_t>& out, int version);
    // An archive over the bytes of one record stored with layout `version`, `depth` records deep.
    static RecordArchive Reader(std::span<const std::uint8_t> bytes, int version, int depth = 0);

    bool reading() const { return out_ == nullptr; }
    int version() const { return version_; }
    // Whether these are the fields of a stream's root record (a record nested in none).
    bool readingRoot() const { return reading() && depth_ == 1; }
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Stops the read with a reason (the first reason is kept).
    void Fail(std::string reason);
    // Bytes not yet read.
    size_t remaining() const { return bytes_.size() - pos_; }

    void Value(bool& v);
    void Value(std::int32_t& v);
    void Value(std::int64_t& v);
    void Value(float& v);
    void Value(double& v);
    void Value(std::string& v);
    void Value(engine::DateTime& v);
    void Value(engine::RandomState& v);

    template <class E>
    requires std::is_enum_v<E>
    void Value(E& v) {
        auto raw = static_cast<std::int32_t>(v);
        Value(raw);
        if (reading()) v = static_cast<E>(raw);
    }

    // A number with the range its field may hold: a value read outside it (or a float that is no number)
    // stops the read, naming the field, the value and the range, so the record is refused and never used.
    template <class N>
    requires(std::is_arithmetic_v<N> || std::is_enum_v<N>)
    void Value(N& v, std::string_view field, N min, N max) {
        Value(v);
        if (reading() && ok() && !(v >= min && v <= max)) FailRange(field, Text(v), Text(min), Text(max));
    }
    // A list whose every number lies in one range.
    template <class N>
    void Value(std::vector<N>& list, std::string_view field, N min, N max) {
        Value(list);
        if (!reading()) return;
        for (const N& v : list)
            if (ok() && !(v >= min && v <= max)) FailRange(field, Text(v), Text(min), Text(max));
    }

    template <ArchivedStruct T>
    void Value(T& nested) {
        nested.Serialize(*this);
    }

    template <class T>
    void Value(std::vector<T>& list) {
        static_assert(!std::is_same_v<T, bool>, "store flags in a struct or as ints");
        std::uint32_t count = static_cast<std::uint32_t>(list.size());
        Count(count);
        if (!ok()) return;
        if (reading()) {
            list.clear();
            list.resize(count);
        }
        for (auto& element : list) {
            Value(element);
            if (!ok()) return;
        }
    }

    // A nested record of any registered type; reading a record that is not a T fails.
    template <class T>
    requires std::derived_from<T, Serializable>
    void Value(std::shared_ptr<T>& record) {
        if (!reading()) return WriteRecord(record.get());
        std::shared_ptr<Serializable> read = ReadRecord();
        if (!ok() || !read) {
            record.reset();
            return;
        }
        record = std::dynamic_pointer_cast<T>(read);
        if (!record)
            Fail("a stored record of type " + std::string(read->TypeName()) + " is not of the expected type");
    }

    // Writes the bytes as they are, or reads every byte left (a record kept without knowing its fields).
    void RawBytes(std::vector<std::uint8_t>& bytes);

    // The whole record with its header (type name, version, length); used for the profile's root record.
    void WriteRecord(const Serializable* record);
    std::shared_ptr<Serializable> ReadRecord();
    // Reads a nested record like Value(shared_ptr) does, but one whose own bytes are refused (a number out of
    // range, a field cut short) is skipped whole: null comes back with the reason in `problem` and the read
    // goes on after it. Only a broken header around the record stops the read.
    std::shared_ptr<Serializable> ReadRecordOrSkip(std::string& problem);
    // A count of strings and lists: each element takes at least one byte, so a count larger than the bytes
    // left is refused before anything is allocated.
    void Count(std::uint32_t& count);

    // Nested records deeper than this are refused, so crafted bytes cannot exhaust the stack.
    static constexpr int kMaxDepth = 16;

private:
    RecordArchive(std::vector<std::uint8_t>* out, std::span<const std::uint8_t> bytes, int version, int depth)
        : out_(out), bytes_(bytes), version_(version), depth_(depth) {}
    void Raw(void* data, size_t size);
    void FailRange(std::string_view field, const std::string& value, const std::string& min,
                   const std::string& max);
    template <class N>
    static std::string Text(N v) {
        if constexpr (std::is_enum_v<N>) return std::to_string(static_cast<std::underlying_type_t<N>>(v));
        else if constexpr (std::is_floating_point_v<N>) return FloatText(static_cast<double>(v));
        else return std::to_string(v);
    }
    static std::string FloatText(double v);
    void Put(std::uint64_t bits, int size);
    std::uint64_t Get(int size);
    std::shared_ptr<Serializable> ReadRecord(std::string* skipped);

    std::vector<std::uint8_t>* out_;
    std::span<const std::uint8_t> bytes_;
    size_t pos_ = 0;
    int version_;
    int depth_;
    std::string error_;
    bool tooDeep_ = false;  // a record below was nested deeper than kMaxDepth
};

}  // namespace game
