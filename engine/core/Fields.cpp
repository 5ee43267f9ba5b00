// Field reading: the reader's bookkeeping and the codecs of the engine's value types.
#include "engine/core/Fields.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace engine {

// Empty parts are left out together with their separator, so a problem with only a file and a
// message reads "project.json: message".
std::string ContentProblem::ToString() const {
    std::string s = file.empty() ? std::string("<content>") : file;
    if (!asset.empty()) s += ": " + asset;
    if (!field.empty()) s += ": " + field;
    return s + ": " + message;
}

std::string ContentProblems::ToString() const {
    std::string s;
    for (auto& p : items_) s += p.ToString() + "\n";
    return s;
}

// All fragments must occur in the same problem, in any order; they may match its file, asset or
// field as well as its message.
bool ContentProblems::Mentions(std::initializer_list<std::string_view> fragments) const {
    return std::any_of(items_.begin(), items_.end(), [&](const ContentProblem& p) {
        const std::string text = p.ToString();
        return std::all_of(fragments.begin(), fragments.end(),
                           [&](std::string_view f) { return text.find(f) != std::string::npos; });
    });
}

const char* JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "a value";
    }
}

void NumberOutOfRange(ReadContext& ctx, const std::string& path, const Json& value, const std::string& min,
                      const std::string& max) {
    ctx.Problem(path, "value " + value.dump() + " is out of range: it must be from " + min + " to " + max);
}

// %Lg keeps six significant digits, so 2147483647 appears as 2.14748e+09. The text is for
// messages, not for reading the value back.
std::string ShortNumberText(long double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%Lg", value);
    return text;
}

FieldReader::FieldReader(const Json& object, ReadContext& ctx, std::string path)
    : object_(object), ctx_(ctx), path_(std::move(path)) {}

// Builds the dotted path used in messages: "stats" and "hp" give "stats.hp". A top-level reader
// has an empty path and gets the bare key.
std::string FieldReader::Join(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

// The key is marked as taken before its value is decoded, so a field with a bad value is not
// reported as unknown too.
const Json* FieldReader::Take(std::string_view key) {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    if (it == object_.end()) return nullptr;
    taken_.emplace(key);
    return &*it;
}

// Only looks: a key tested here but never taken is still reported by ReportUnknown.
bool FieldReader::Has(std::string_view key) const { return object_.is_object() && object_.contains(key); }

// Call it after the last read, since any key not yet taken counts as unknown.
void FieldReader::ReportUnknown() {
    if (!object_.is_object()) return;
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (!taken_.count(it.key())) ctx_.Problem(Join(it.key()), "unknown field");
}

namespace {
// out needs room for maxCount floats. On failure it may be partly filled and count is not set,
// which is why the codecs read into a local array and assign their result only on success.
bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, size_t& count) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number() || !FitsFloat<float>(j[i])) return false;
        out[i] = j[i].get<float>();
    }
    count = j.size();
    return true;
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void FieldCodec<Vec2>::Read(const Json& j, Vec2& out, ReadContext& ctx, const std::string& path) {
    float v[2];
    size_t n;
    if (!ReadFloats(j, v, 2, 2, n)) return ctx.Problem(path, "expected [x, y]");
    out = {v[0], v[1]};
}

void FieldCodec<Vec3>::Read(const Json& j, Vec3& out, ReadContext& ctx, const std::string& path) {
    // The zeros supply z when the content gives only [x, y].
    float v[3] = {0, 0, 0};
    size_t n;
    if (!ReadFloats(j, v, 2, 3, n)) return ctx.Problem(path, "expected [x, y] or [x, y, z]");
    out = {v[0], v[1], v[2]};
}

void FieldCodec<Vec2Int>::Read(const Json& j, Vec2Int& out, ReadContext& ctx, const std::string& path) {
    // Fractions are refused by type, so even 1.0 is not accepted as an integer.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
        return ctx.Problem(path, "expected [x, y] of integers");
    Vec2Int v;
    // out changes only if both numbers can be read, so it never mixes a new x with an old y.
    if (ReadInteger(j[0], v.x, ctx, path + "[0]") && ReadInteger(j[1], v.y, ctx, path + "[1]")) out = v;
}

// Writes out only once every digit is valid. "#ff8000" gives 1, 128 / 255 (about 0.502) and 0,
// with alpha left at 1.
bool ParseHexColor(std::string_view text, Color& out) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    float c[4] = {0, 0, 0, 1};
    // One round per pair of digits: 3 for the 7-character form, 4 for the 9-character form, which
    // includes alpha.
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        const int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

void FieldCodec<Color>::Read(const Json& j, Color& out, ReadContext& ctx, const std::string& path) {
    if (j.is_string()) {
        if (!ParseHexColor(j.get<std::string>(), out)) ctx.Problem(path, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        return;
    }
    // Alpha stays 1 when only three numbers are given. Unlike hex digits, the numbers are not
    // divided by 255: full red is [1, 0, 0].
    float v[4] = {1, 1, 1, 1};
    size_t n;
    if (!ReadFloats(j, v, 3, 4, n)) return ctx.Problem(path, "expected a colour \"#rrggbb\" or [r, g, b(, a)]");
    out = {v[0], v[1], v[2], v[3]};
}

}  // namespace engine
