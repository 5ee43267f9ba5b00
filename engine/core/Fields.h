// Reading designer fields from content JSON into C++ objects.
//
//   void MyComponent::Read(engine::FieldReader& r) {
//       r.Required("size", size);           // a missing field is a problem
//       r.Field("delay", delay);            // optional: keeps the default when absent
//       r.Field("rule", rule);              // AssetRef<T>: an asset id, or an inline object with "type"
//       r.Field("renderer", renderer);      // Ref<T>: an object path in the same scene or template
//   }
//
// Supported values: bool, integers, floats, strings, enums (names given by EnumNames<E>, or numbers: only
// those of named values when the enum has names), vectors and arrays, Vec2/Vec3/Vec2Int ([x, y(, z)]),
// Color ("#rrggbb", "#rrggbbaa" or [r, g, b(, a)]), AssetRef<T>, Ref<T>, TemplateRef, and any struct with a
// Read(FieldReader&) member (a nested object).
// Every problem names the file, the asset and the field; keys nobody read are reported as unknown.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ContentProblems.h"
#include "engine/core/Math.h"

namespace engine {

class Content;
class DataAsset;
class GameObject;

using Json = nlohmann::json;

// Names for an enumeration in content: specialise with
//   template <> struct engine::EnumNames<MyEnum> {
//       static constexpr std::pair<std::string_view, MyEnum> values[] = {{"a", MyEnum::a}, ...};
//   };
template <class E>
struct EnumNames;
template <class E>
concept NamedEnum = requires { EnumNames<E>::values; };

template <class E>
std::string_view EnumName(E value) {
    if constexpr (NamedEnum<E>) {
        for (auto& [name, v] : EnumNames<E>::values)
            if (v == value) return name;
    }
    return "?";
}

// The state of one read: where it happens, where problems go, and the references to resolve afterwards.
struct ReadContext {
    explicit ReadContext(ContentProblems& problems_, Content* content_ = nullptr, std::string file_ = {})
        : problems(problems_), content(content_), file(std::move(file_)) {}

    ContentProblems& problems;
    Content* content = nullptr;
    std::string file;
    std::string asset;
    // References are resolved once everything they may point at exists: assets after every file was read,
    // object paths after the whole object tree was built.
    std::vector<std::function<void()>> deferred;
    // Finds an object by a path relative to the scene or template being built.
    std::function<GameObject*(std::string_view)> resolveObject;
    // Where inline data assets (objects with a "type" inside a field) are kept alive.
    std::vector<std::unique_ptr<DataAsset>>* inlineSink = nullptr;

    void Problem(const std::string& field, std::string message) const {
        problems.Add(file, asset, field, std::move(message));
    }
    void RunDeferred() {
        // Resolving may add more work (inline assets with references of their own).
        for (size_t i = 0; i < deferred.size(); ++i) {
            auto fn = std::move(deferred[i]);
            fn();
        }
        deferred.clear();
    }
};

// A type with its own codec: specialise FieldCodec<T> with static void Read(const Json&, T&, ReadContext&,
// const std::string& path).
template <class T>
struct FieldCodec;
template <class T>
concept HasFieldCodec = requires(const Json& j, T& t, ReadContext& c, const std::string& p) {
    FieldCodec<T>::Read(j, t, c, p);
};

class FieldReader;
template <class T>
concept ReadableStruct = requires(T& t, FieldReader& r) { t.Read(r); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

const char* JsonTypeName(const Json& j);

template <class T>
void ReadValue(const Json& j, T& out, ReadContext& ctx, const std::string& path);

// Reports a number that the field cannot hold, with the value and the field's range.
void NumberOutOfRange(ReadContext& ctx, const std::string& path, const Json& value, const std::string& min,
                      const std::string& max);
// The shortest text of a float limit, such as "3.40282e+38".
std::string ShortNumberText(long double value);

// A JSON integer into an integer field; a value the field cannot hold is refused (never narrowed), and the
// field keeps its value.
template <class T>
bool ReadInteger(const Json& j, T& out, ReadContext& ctx, const std::string& path) {
    const bool fits = j.is_number_unsigned() ? std::in_range<T>(j.get<std::uint64_t>())
                                             : std::in_range<T>(j.get<std::int64_t>());
    if (!fits) {
        NumberOutOfRange(ctx, path, j, std::to_string(std::numeric_limits<T>::min()),
                         std::to_string(std::numeric_limits<T>::max()));
        return false;
    }
    out = j.is_number_unsigned() ? static_cast<T>(j.get<std::uint64_t>()) : static_cast<T>(j.get<std::int64_t>());
    return true;
}

// Whether a JSON number lies within the range of a floating-point field.
template <class T>
bool FitsFloat(const Json& j) {
    const long double v = j.is_number_float()      ? static_cast<long double>(j.get<double>())
                          : j.is_number_unsigned() ? static_cast<long double>(j.get<std::uint64_t>())
                                                   : static_cast<long double>(j.get<std::int64_t>());
    return v >= std::numeric_limits<T>::lowest() && v <= std::numeric_limits<T>::max();
}

class FieldReader {
public:
    FieldReader(const Json& object, ReadContext& ctx, std::string path);

    // Optional field; returns whether it was present.
    template <class T>
    bool Field(std::string_view key, T& out) {
        const Json* v = Take(key);
        if (!v) return false;
        ReadValue(*v, out, ctx_, Join(key));
        return true;
    }
    // Required field; a missing one is reported.
    template <class T>
    bool Required(std::string_view key, T& out) {
        if (Field(key, out)) return true;
        ctx_.Problem(Join(key), "missing required field");
        return false;
    }
    // Marks a key as known without reading it; returns it or null.
    const Json* Take(std::string_view key);
    bool Has(std::string_view key) const;
    void Error(std::string_view key, std::string message) { ctx_.Problem(Join(key), std::move(message)); }
    // Reports every key that no one took.
    void ReportUnknown();

    const Json& json() const { return object_; }
    ReadContext& context() { return ctx_; }
    const std::string& path() const { return path_; }
    std::string Join(std::string_view key) const;

private:
    const Json& object_;
    ReadContext& ctx_;
    std::string path_;
    std::set<std::string, std::less<>> taken_;
};

template <class T>
void ReadValue(const Json& j, T& out, ReadContext& ctx, const std::string& path) {
    auto wrong = [&](const char* expected) {
        ctx.Problem(path, std::string("expected ") + expected + ", found " + JsonTypeName(j));
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) out = j.get<bool>();
        else wrong("a boolean");
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_number_integer()) {
            std::underlying_type_t<T> n{};
            if (!ReadInteger(j, n, ctx, path)) return;
            if constexpr (NamedEnum<T>) {
                // Only the numbers of named values: others would index tables past their end.
                for (auto& [name, v] : EnumNames<T>::values) {
                    if (static_cast<std::underlying_type_t<T>>(v) == n) {
                        out = v;
                        return;
                    }
                }
                ctx.Problem(path, "unknown value " + std::to_string(n));
            } else {
                out = static_cast<T>(n);
            }
        } else if (j.is_string()) {
            if constexpr (NamedEnum<T>) {
                const auto name = j.get<std::string>();
                for (auto& [n, v] : EnumNames<T>::values) {
                    if (n == name) {
                        out = v;
                        return;
                    }
                }
                ctx.Problem(path, "unknown value \"" + name + "\"");
            } else {
                wrong("an integer");
            }
        } else {
            wrong("an enumeration value");
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_integer()) ReadInteger(j, out, ctx, path);
        else wrong("an integer");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return wrong("a number");
        if (!FitsFloat<T>(j))
            return NumberOutOfRange(ctx, path, j, ShortNumberText(std::numeric_limits<T>::lowest()),
                                    ShortNumberText(std::numeric_limits<T>::max()));
        out = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) out = j.get<std::string>();
        else wrong("a string");
    } else if constexpr (HasFieldCodec<T>) {
        FieldCodec<T>::Read(j, out, ctx, path);
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return wrong("an array");
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) ReadValue(j[i], out[i], ctx, path + "[" + std::to_string(i) + "]");
    } else if constexpr (IsStdArray<T>::value) {
        if (!j.is_array() || j.size() != out.size()) {
            ctx.Problem(path, "expected an array of " + std::to_string(out.size()) + " values");
            return;
        }
        for (size_t i = 0; i < out.size(); ++i) ReadValue(j[i], out[i], ctx, path + "[" + std::to_string(i) + "]");
    } else if constexpr (ReadableStruct<T>) {
        if (!j.is_object()) return wrong("an object");
        FieldReader r(j, ctx, path);
        out.Read(r);
        r.ReportUnknown();
    } else {
        static_assert(sizeof(T) == 0, "no way to read this type from content");
    }
}

template <>
struct FieldCodec<Vec2> {
    static void Read(const Json& j, Vec2& out, ReadContext& ctx, const std::string& path);
};
template <>
struct FieldCodec<Vec3> {
    static void Read(const Json& j, Vec3& out, ReadContext& ctx, const std::string& path);
};
template <>
struct FieldCodec<Vec2Int> {
    static void Read(const Json& j, Vec2Int& out, ReadContext& ctx, const std::string& path);
};
template <>
struct FieldCodec<Color> {
    static void Read(const Json& j, Color& out, ReadContext& ctx, const std::string& path);
};

// Parses "#rrggbb" or "#rrggbbaa"; false when malformed.
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace engine

#include "engine/core/RefCodec.h"
