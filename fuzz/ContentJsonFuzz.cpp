// Content JSON: any text, read as a data asset file, a template and a scene, gives a content problem or
// objects, never a fault. The asset and the component below have a field of every kind a reader knows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"

namespace {

// Reads one input text in three roles, as a data asset, a template and a scene, and builds objects
// from the last two when they are accepted. FuzzAsset and FuzzComponent share the fields of
// EveryKind through ReadEveryKind and add references of their own. Content problems are an
// expected result and are only collected; there is no check on them, so an input fails only by
// causing a fault.
enum class Shade { light, dark };
// Has no EnumNames entry, unlike Shade, so the "raw" field covers an enum without names.
enum class Raw : std::uint8_t {};

}  // namespace

// Stands outside the unnamed namespace because a specialization must be declared in a scope that
// encloses the engine's template, and before the first use that would instantiate it for Shade.
template <>
struct engine::EnumNames<Shade> {
    static constexpr std::pair<std::string_view, Shade> values[] = {{"light", Shade::light}, {"dark", Shade::dark}};
};

namespace {

// A nested object with its own Read, used both as a single field and as the element of a list.
struct Part {
    int count = 0;
    std::string name;
    void Read(engine::FieldReader& r) {
        r.Field("count", count);
        r.Field("name", name);
    }
};

// The integers differ in width and sign, so one number can fit some fields and not others: 300
// fits u16 but not i8.
struct EveryKind {
    bool flag = false;
    std::int8_t i8 = 0;
    std::uint16_t u16 = 0;
    int i32 = 0;
    unsigned u32 = 0;
    long long i64 = 0;
    unsigned long long u64 = 0;
    float f = 0;
    double d = 0;
    std::string text;
    Shade shade = Shade::light;
    Raw raw{};
    std::vector<int> list;
    std::array<float, 2> pair{};
    engine::Vec2 v2;
    engine::Vec3 v3;
    engine::Vec2Int cell;
    std::vector<engine::Vec2Int> cells;
    engine::Color color;
    Part part;
    std::vector<Part> parts;
    engine::TemplateRef spawn;
};

// Every kind of field, all optional, so that any object reaches each reader.
void ReadEveryKind(engine::FieldReader& r, EveryKind& o) {
    r.Field("flag", o.flag);
    r.Field("i8", o.i8);
    r.Field("u16", o.u16);
    r.Field("i32", o.i32);
    r.Field("u32", o.u32);
    r.Field("i64", o.i64);
    r.Field("u64", o.u64);
    r.Field("f", o.f);
    r.Field("d", o.d);
    r.Field("text", o.text);
    r.Field("shade", o.shade);
    r.Field("raw", o.raw);
    r.Field("list", o.list);
    r.Field("pair", o.pair);
    r.Field("v2", o.v2);
    r.Field("v3", o.v3);
    r.Field("cell", o.cell);
    r.Field("cells", o.cells);
    r.Field("color", o.color);
    r.Field("part", o.part);
    r.Field("parts", o.parts);
    r.Field("spawn", o.spawn);
}

class FuzzAsset : public engine::DataAsset, public EveryKind {
public:
    // Refers to its own asset type, which lets references form chains or cycles.
    engine::AssetRef<FuzzAsset> next;
    std::vector<engine::AssetRef<FuzzAsset>> more;
    void Read(engine::FieldReader& r) override {
        ReadEveryKind(r, *this);
        r.Field("next", next);
        r.Field("more", more);
    }
};
ENGINE_ASSET(FuzzAsset);

class FuzzComponent : public engine::Component, public EveryKind {
public:
    engine::Ref<engine::GameObject> target;
    engine::AssetRef<FuzzAsset> data;
    void Read(engine::FieldReader& r) override {
        ReadEveryKind(r, *this);
        r.Field("target", target);
        r.Field("data", data);
    }
};
ENGINE_COMPONENT(FuzzComponent);

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Bad input is the normal case here, and echoing its log lines would flood the output and slow
    // the run.
    engine::Log::SetEchoEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Built afresh for each input, so problems and content from one input do not carry over to the
    // next.
    engine::Content content("/nonexistent-content");
    engine::ContentProblems problems;
    content.assets().LoadText(text, "assets/fuzz.json", &content, problems);
    content.assets().ValidateAll(problems);
    if (const engine::Template* t = content.AddTemplate("fuzz", text)) {
        // Local to this block, so the world is destroyed before the content it was made from.
        engine::World world(content);
        engine::ObjectBuilder::BuildTemplate(world, *t, nullptr, problems, false);
    }
    if (content.AddScene("fuzz", text)) {
        engine::World world(content);
        engine::ObjectBuilder::BuildScene(world, *content.FindScene("fuzz"), "scenes/fuzz.json", problems, false);
    }
    // The string is dropped; the call runs the formatting over whatever problems the input raised.
    problems.ToString();
    return 0;
}
