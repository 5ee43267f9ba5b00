// Content loading: data assets with references by id, strict field checks, and scene descriptions.
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "tests/engine/Recorder.h"
#include "tests/support/TempFolder.h"

namespace {

// The order matters: without explicit values plain is 0 and spicy is 1, and a content file below
// picks spicy by writing the number 1.
enum class Flavour { plain, spicy };

}  // namespace

// A specialisation must stand in a namespace that encloses the engine template, so the unnamed
// namespace is closed before it and opened again after. It must also come before TestDish::Read,
// whose Field call on a Flavour needs the names.
template <>
struct engine::EnumNames<Flavour> {
    static constexpr std::pair<std::string_view, Flavour> values[] = {{"plain", Flavour::plain},
                                                                      {"spicy", Flavour::spicy}};
};

namespace {

// An asset with one field of each kind the loader has to handle: integer, float, enum, colour,
// list of cells and a reference to another asset of its own type. Read fills it from JSON and
// Validate then judges the values. The tests count on both the field names and the starting
// values, so a change here can alter what they expect.
class TestDish : public engine::DataAsset {
public:
    // Starts at 0, which Validate accepts. A size that could not be read therefore adds no second
    // problem about being negative.
    int size = 0;
    float weight = 0;
    Flavour flavour = Flavour::plain;
    engine::Color tint;
    std::vector<engine::Vec2Int> cells;
    // In JSON this is either the id of an asset, which may sit in another file, or a whole asset
    // written in place.
    engine::AssetRef<TestDish> next;
    // Only size has to be present; an asset that gives nothing but its type, id and size loads
    // without a problem. The names passed here are the keys looked for in the JSON, and they come
    // back in the problem texts. A key that is not read here, such as "sise", is reported as an
    // unknown field.
    void Read(engine::FieldReader& r) override {
        r.Required("size", size);
        r.Field("weight", weight);
        r.Field("flavour", flavour);
        r.Field("tint", tint);
        r.Field("cells", cells);
        r.Field("next", next);
    }
    // Checks the meaning of a value that was read correctly: -1 is a fine integer, yet it is
    // refused here. Zero is allowed.
    void Validate(engine::ContentProblems& p) const override {
        if (size < 0) Problem(p, "size", "must not be negative");
    }
};
ENGINE_ASSET(TestDish);

class ContentTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    // Writes the least a project needs to load without problems: a project file naming its boot
    // scene, and that scene with no objects. A test calls it before loading, so that the problems
    // it finds come from its own files alone. It is not part of the set-up because one test writes
    // a project file whose boot scene does not exist.
    void Project() {
        folder.Write("project.json", R"({"bootScene": "Boot"})");
        folder.Write("scenes/Boot.json", R"({"objects": []})");
    }
};

TEST_F(ContentTest, AssetsResolveReferencesWhateverTheFileOrder) {
    Project();
    // Here a points to z and z points back to a, so whichever file is read first names an asset
    // that is not there yet. The references can only be settled once both assets exist.
    folder.Write("assets/a.json", R"({"type": "TestDish", "id": "a", "size": 1, "next": "z",
                                      "flavour": "spicy", "tint": "#ff000080", "cells": [[0, 0], [1, -1]]})");
    // One file may hold an array of assets. The dish inside y has no id of its own, so it can only
    // be reached through y's reference.
    folder.Write("assets/sub/z.json", R"([{"type": "TestDish", "id": "z", "size": 2, "next": "a", "flavour": 1},
                                          {"type": "TestDish", "id": "y", "size": 3,
                                           "next": {"type": "TestDish", "size": 4}}])");
    engine::Content content(folder.path());
    ASSERT_TRUE(content.Load().empty()) << content.problems().ToString();
    auto* a = content.assets().Get<TestDish>("a");
    auto* z = content.assets().Get<TestDish>("z");
    // Stops the test here if either lookup gave null, since the lines below dereference both.
    ASSERT_TRUE(a && z);
    EXPECT_EQ(a->next.Get(), z);
    EXPECT_EQ(z->next.Get(), a);
    EXPECT_EQ(a->flavour, Flavour::spicy);
    EXPECT_EQ(z->flavour, Flavour::spicy);  // by number
    // The last two hex digits of "#ff000080" are the alpha: 80 in hex is 128, out of 255.
    EXPECT_FLOAT_EQ(a->tint.a, 128.0f / 255.0f);
    EXPECT_EQ(a->cells, (std::vector<engine::Vec2Int>{{0, 0}, {1, -1}}));
    EXPECT_EQ(content.assets().Get<TestDish>("y")->next->size, 4);  // inline asset
    // Four dishes were built, but the one written inside y is not counted; All gives a, z and y.
    EXPECT_EQ(content.assets().All<TestDish>().size(), 3u);

    // The copy is an object of its own, while its reference still leads to the same z: the assets
    // it points to are shared, not copied with it.
    auto copy = content.assets().CreateCopy(*a, &content);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), a);
    EXPECT_EQ(copy->next.Get(), z);
}

// One broken content file and what must be said about it. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores. The file is a path
// within the content folder, which lets a case break a template or a scene as well as an asset.
struct BadCase {
    const char* name;
    const char* file;
    const char* text;
    std::vector<std::string> mentions;  // fragments one problem line must contain
};

// Builds on ContentTest, so each case runs in a fixture of its own with its own folder, and
// nothing written by one case is seen by another.
class ContentProblemTest : public ContentTest, public ::testing::WithParamInterface<BadCase> {};

// Loads a project that is sound except for the case's file, then looks for a single problem whose
// text holds all the expected fragments. Further problems are tolerated, so a case proves that the
// right message is there, not that it is the only one.
TEST_P(ContentProblemTest, IsRefusedWithFileAssetAndField) {
    Project();
    // A valid asset beside the broken one. The duplicateId case depends on it, since its own file
    // uses the id "ok" again.
    folder.Write("assets/ok.json", R"({"type": "TestDish", "id": "ok", "size": 1})");
    folder.Write(GetParam().file, GetParam().text);
    engine::Content content(folder.path());
    const auto& problems = content.Load();
    ASSERT_FALSE(problems.empty());
    bool found = false;
    for (auto& p : problems.items()) {
        const std::string line = p.ToString();
        // Starts afresh for each problem, so fragments spread over two different lines do not add
        // up to a match.
        bool all = true;
        for (auto& m : GetParam().mentions) all = all && line.find(m) != std::string::npos;
        found = found || all;
    }
    EXPECT_TRUE(found) << problems.ToString();
}

// The integer cases are picked so that silent narrowing would show. 4294967297 is 2^32 + 1 and
// would become a valid size of 1 in 32 bits; 4294967296 would become 0, which is plain; 2147483648
// is one more than the largest int. 1e39 fits a double but not a float, while 1e999 does not even
// fit a double and is reported with its file rather than with a field.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentProblemTest,
    ::testing::Values(BadCase{"malformed",
                              "assets/bad.json",
                              "{\"type\": \"TestDish\",\n \"id\": }",
                              {"assets/bad.json", "line 2"}},
                      BadCase{"unknownType",
                              "assets/bad.json",
                              R"({"type": "Nope", "id": "b"})",
                              {"assets/bad.json", "b", "type", "Nope"}},
                      BadCase{"missingField",
                              "assets/bad.json",
                              R"({"type": "TestDish", "id": "b"})",
                              {"assets/bad.json", "b", "size", "missing"}},
                      BadCase{"unknownRef",
                              "assets/bad.json",
                              R"({"type": "TestDish", "id": "b", "size": 1, "next": "ghost"})",
                              {"assets/bad.json", "b", "next", "ghost"}},
                      BadCase{"unknownField",
                              "assets/bad.json",
                              R"({"type": "TestDish", "id": "b", "size": 1, "sise": 2})",
                              {"assets/bad.json", "b", "sise", "unknown field"}},
                      BadCase{"wrongType",
                              "assets/bad.json",
                              R"({"type": "TestDish", "id": "b", "size": "big"})",
                              {"assets/bad.json", "b", "size", "integer"}},
                      BadCase{"badEnum",
                              "assets/bad.json",
                              R"({"type": "TestDish", "id": "b", "size": 1, "flavour": "sour"})",
                              {"b", "flavour", "sour"}},
                      BadCase{"enumNumberOutOfRange",
                              "assets/bad.json",
                              R"({"type": "TestDish", "id": "b", "size": 1, "flavour": 500})",
                              {"assets/bad.json", "b", "flavour", "500"}},
                      BadCase{"validation",
                              "assets/bad.json",
                              R"({"type": "TestDish", "id": "b", "size": -1})",
                              {"assets/bad.json", "b", "size", "negative"}},
                      // A number beyond a double is a problem of its file, wherever it is.
                      BadCase{"numberBeyondADoubleInAnAsset",
                              "assets/bad.json",
                              "{\"type\": \"TestDish\",\n \"id\": \"b\", \"size\": 1e999}",
                              {"assets/bad.json", "line 2", "1e999"}},
                      BadCase{"numberBeyondADoubleInATemplate",
                              "templates/Big.json",
                              R"({"name": "W", "position": [1e999, 0]})",
                              {"templates/Big.json", "line 1", "1e999"}},
                      BadCase{"numberBeyondADoubleInAScene",
                              "scenes/Big.json",
                              R"({"objects": [{"name": "A", "position": [0, -1e400]}]})",
                              {"scenes/Big.json", "1e400"}},
                      // Integers the field cannot hold are refused with the value and the range, never narrowed.
                      BadCase{"integerBeyondTheField",
                              "assets/bad.json",
                              R"({"type": "TestDish", "id": "b", "size": 4294967297})",
                              {"assets/bad.json", "b", "size", "4294967297", "-2147483648 to 2147483647"}},
                      BadCase{"integerJustPastTheField",
                              "assets/bad.json",
                              R"({"type": "TestDish", "id": "b", "size": 2147483648})",
                              {"b", "size", "2147483648", "out of range"}},
                      BadCase{"integerBeyondASigned64BitValue",
                              "assets/bad.json",
                              R"({"type": "TestDish", "id": "b", "size": 18446744073709551615})",
                              {"b", "size", "18446744073709551615", "out of range"}},
                      BadCase{"cellBeyondTheField",
                              "assets/bad.json",
                              R"({"type": "TestDish", "id": "b", "size": 1, "cells": [[0, 0], [-2147483649, 1]]})",
                              {"b", "cells[1][0]", "-2147483649", "out of range"}},
                      BadCase{"enumNumberBeyondTheField",
                              "assets/bad.json",
                              R"({"type": "TestDish", "id": "b", "size": 1, "flavour": 4294967296})",
                              {"b", "flavour", "4294967296", "out of range"}},
                      BadCase{"floatBeyondTheField",
                              "assets/bad.json",
                              R"({"type": "TestDish", "id": "b", "size": 1, "weight": 1e39})",
                              {"b", "weight", "out of range", "3.40282e+38"}},
                      BadCase{"duplicateId",
                              "assets/bad.json",
                              R"({"type": "TestDish", "id": "ok", "size": 1})",
                              {"assets/bad.json", "ok", "duplicate"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Cut to 32 bits, 2147483648 would turn into -2147483648, and Validate would then complain about a
// negative size nobody wrote. Exactly one problem shows that the field was left alone.
TEST_F(ContentTest, AnIntegerTheFieldCannotHoldLeavesItUnchangedAndIsOneProblem) {
    Project();
    folder.Write("assets/bad.json", R"({"type": "TestDish", "id": "b", "size": 2147483648})");
    engine::Content content(folder.path());
    const auto& problems = content.Load();
    ASSERT_EQ(problems.size(), 1u) << problems.ToString();  // no misleading "must not be negative" besides
    // The asset can still be looked up although one of its fields was refused, and size keeps its
    // initial 0.
    EXPECT_EQ(content.assets().Get<TestDish>("b")->size, 0);
}

TEST_F(ContentTest, ScenesAndTemplatesAreCheckedWhenValidating) {
    Project();
    // The misspelt "lable" is deliberate. A component's field is reported as the component type, a
    // dot and the key, here Recorder.lable.
    folder.Write("templates/Widget.json",
                 R"({"name": "W", "components": [{"type": "Recorder", "lable": "x"}]})");
    // Each object has one fault of a different kind: a reference to an object path that leads
    // nowhere, a template that does not exist, and an unknown component type. All three must be
    // reported, so checking may not stop at the first.
    folder.Write("scenes/Level.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "other": "Missing/Path"}]},
        {"template": "NoSuchTemplate"},
        {"name": "B", "components": [{"type": "Ghost"}]}]})");
    engine::Content content(folder.path());
    auto problems = content.Validate();
    EXPECT_TRUE(problems.Mentions({"templates/Widget.json", "Recorder.lable", "unknown field"}))
        << problems.ToString();
    EXPECT_TRUE(problems.Mentions({"scenes/Level.json", "A", "Recorder.other", "Missing/Path"}));
    EXPECT_TRUE(problems.Mentions({"scenes/Level.json", "NoSuchTemplate"}));
    EXPECT_TRUE(problems.Mentions({"scenes/Level.json", "B", "Ghost"}));
}

// Developer content names types that a player's build does not have: without developer content it is passed
// over unread (no problem, nothing built); with it, it is read and checked like any other content.
TEST_F(ContentTest, DeveloperContentIsReadOnlyWhenIncluded) {
    Project();
    // No class is registered for DevOnlyDish, so merely trying to read the entry would give an
    // unknown type problem. An empty problem list thus proves it was skipped. The second entry of
    // the same array must still load, so the flag works on single assets and not on whole files.
    folder.Write("assets/dev.json", R"([{"type": "DevOnlyDish", "id": "dev", "developerOnly": true},
                                        {"type": "TestDish", "id": "kept", "size": 1}])");
    folder.Write("templates/DevPanel.json",
                 R"({"name": "P", "developerOnly": true, "components": [{"type": "DevOnlyPanel"}]})");
    // The flag is tried in two places: on a child of an ordinary object, and on an object made
    // from a template that is itself for developers. In the second case the player's content has
    // no such template, so the object must be dropped before its template is looked up.
    folder.Write("scenes/Level.json", R"({"objects": [
        {"name": "Kept", "children": [{"name": "Tools", "developerOnly": true,
                                       "components": [{"type": "DevOnlyHost"}]}]},
        {"template": "DevPanel", "developerOnly": true}]})");

    // Without a second argument, developer content is left out.
    engine::Content player(folder.path());
    auto problems = player.Validate();
    EXPECT_TRUE(problems.empty()) << problems.ToString();
    EXPECT_TRUE(player.assets().Find("kept"));
    EXPECT_FALSE(player.assets().Find("dev"));
    EXPECT_FALSE(player.FindTemplate("DevPanel"));
    // Validating shows only that nothing is reported. Loading the scene into a world shows that
    // the developer's child is not built while its parent is.
    engine::World world(player);
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    ASSERT_TRUE(world.Find("Kept"));
    EXPECT_FALSE(world.Find("Kept/Tools"));

    // Reads the same folder again with developer content included. Now the three unknown types
    // must each be reported, which also shows that the silence above came from skipping and not
    // from a check that misses them.
    engine::Content developer(folder.path(), engine::Content::Developer::Include);
    problems = developer.Validate();
    EXPECT_TRUE(problems.Mentions({"assets/dev.json", "DevOnlyDish"})) << problems.ToString();
    EXPECT_TRUE(problems.Mentions({"templates/DevPanel.json", "DevOnlyPanel"}));
    EXPECT_TRUE(problems.Mentions({"scenes/Level.json", "Kept/Tools", "DevOnlyHost"}));
}

// Does not call Project, because the project file here names a boot scene for which no scene file
// is written. The problem is reported against project.json and its bootScene field, where the
// wrong name stands.
TEST_F(ContentTest, MissingProjectOrBootSceneIsAProblem) {
    folder.Write("project.json", R"({"bootScene": "Nowhere"})");
    engine::Content content(folder.path());
    EXPECT_TRUE(content.Load().Mentions({"project.json", "bootScene", "Nowhere"}));
}

// Reads text without calling Load first. A path that climbs out with "..", an absolute path and a
// file that does not exist all give an empty optional, so a caller handles one kind of failure.
TEST_F(ContentTest, TextResourcesStayInsideTheContentFolder) {
    Project();
    folder.Write("lang/English.json", "{}");
    engine::Content content(folder.path());
    EXPECT_EQ(content.ReadText("lang/English.json"), std::optional<std::string>("{}"));
    EXPECT_FALSE(content.ReadText("../outside.json"));
    EXPECT_FALSE(content.ReadText("/etc/passwd"));
    EXPECT_FALSE(content.ReadText("lang/Missing.json"));
}

}  // namespace
