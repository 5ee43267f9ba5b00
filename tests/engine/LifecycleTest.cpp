// Object and component lifecycle: creation before start, start before the first frame call, disabling,
// objects created mid-frame, and destruction at the end of the frame.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "tests/engine/Recorder.h"

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine_tests::Journal;
using engine_tests::Recorder;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    engine::Content content{"."};
    engine::World world{content};
    engine::HeadlessDriver driver{world};
};

std::vector<std::string> Filter(const std::string& what) {
    std::vector<std::string> out;
    for (auto& e : Journal())
        if (e.find(what) != std::string::npos) out.push_back(e);
    return out;
}

TEST_F(LifecycleTest, SceneObjectsAreAllCreatedBeforeAnyStartsInSceneOrder) {
    content.AddScene("S", R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "a"}]},
        {"name": "B", "components": [{"type": "Recorder", "label": "b"}],
         "children": [{"name": "C", "components": [{"type": "Recorder", "label": "c"}]}]}]})");
    ASSERT_TRUE(world.LoadSceneNow("S"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:awake", "a:enable", "b:awake", "b:enable", "c:awake",
                                                   "c:enable"}));
    driver.Step();
    EXPECT_EQ(Filter("start"), (std::vector<std::string>{"a:start", "b:start", "c:start"}));
    // Start of every object precedes the first update of any.
    auto& j = Journal();
    auto firstUpdate = std::find_if(j.begin(), j.end(), [](auto& e) { return e.ends_with(":update"); });
    auto lastStart = std::find(j.begin(), j.end(), "c:start");
    EXPECT_LT(lastStart, firstUpdate);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameCallsAndStartsWhenEnabled) {
    GameObject* o = world.CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    r->SetEnabled(false);
    driver.Frames(5);
    EXPECT_EQ(r->updates, 0);
    EXPECT_EQ(r->fixedUpdates, 0);
    EXPECT_FALSE(r->started());
    r->SetEnabled(true);
    driver.Frames(1);
    EXPECT_TRUE(r->started());
    EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* parent = world.CreateObject("p");
    parent->SetActive(false);
    GameObject* child = world.CreateObject("c", parent);
    auto* r = child->AddComponent<Recorder>();
    driver.Frames(2);
    EXPECT_FALSE(r->awakened());
    parent->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r:awake", "r:enable"}));
    driver.Step();
    EXPECT_EQ(r->updates, 1);
    parent->SetActive(false);
    EXPECT_EQ(Journal().back(), "r:disable");
}

class Spawner : public Component {
public:
    Recorder* spawned = nullptr;
    int spawnedUpdatesAtSpawnFrameEnd = -1;

protected:
    void Update() override {
        if (!spawned) {
            engine::GameObject* o = world().CreateObject("late");
            o->SetActive(false);
            spawned = o->AddComponent<Recorder>();
            spawned->label = "late";
            o->SetActive(true);
        }
    }
    void LateUpdate() override {
        if (spawnedUpdatesAtSpawnFrameEnd < 0) spawnedUpdatesAtSpawnFrameEnd = spawned->updates;
    }
};

TEST_F(LifecycleTest, ObjectCreatedDuringAFrameStartsBeforeItsFirstUpdate) {
    auto* s = world.CreateObject("spawner")->AddComponent<Spawner>();
    driver.Step();
    ASSERT_NE(s->spawned, nullptr);
    EXPECT_EQ(s->spawnedUpdatesAtSpawnFrameEnd, 0);
    driver.Step();
    auto late = Filter("late");
    EXPECT_EQ(late, (std::vector<std::string>{"late:awake", "late:enable", "late:start", "late:update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* o = world.CreateObject("o");
    GameObject* child = world.CreateObject("child", o);
    auto* r = child->AddComponent<Recorder>();
    Ref<GameObject> ref(o);
    Ref<Recorder> rref(r);
    driver.Step();
    world.Destroy(o);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_EQ(world.Find("o"), o);
    driver.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rref);
    EXPECT_EQ(world.Find("o"), nullptr);
    EXPECT_EQ(Filter("dis").size(), 1u);
    EXPECT_EQ(Journal().back(), "r:destroy");
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* o = world.CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    Ref<Recorder> rref(r);
    world.Destroy(r);
    driver.Step();
    EXPECT_FALSE(rref);
    EXPECT_EQ(world.Find("o"), o);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneLoadsAndOthersAreDestroyed) {
    content.AddScene("One",
                     R"({"objects": [{"name": "Keep", "components": [{"type": "Recorder", "label": "k"}]},
                                           {"name": "Drop", "components": [{"type": "Recorder", "label": "d"}]}]})");
    content.AddScene("Two", R"({"objects": [{"name": "New"}]})");
    ASSERT_TRUE(world.LoadSceneNow("One"));
    world.DontDestroyOnLoad(world.Find("Keep"));
    std::vector<std::string> loaded;
    world.sceneLoaded.Add([&](const std::string& name) { loaded.push_back(name); });
    world.LoadScene("Two");
    EXPECT_NE(world.Find("Drop"), nullptr);  // takes effect on the next frame
    driver.Step();
    EXPECT_EQ(world.Find("Drop"), nullptr);
    EXPECT_NE(world.Find("Keep"), nullptr);
    EXPECT_NE(world.Find("New"), nullptr);
    EXPECT_EQ(world.activeScene()->name(), "Two");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Two"}));
    EXPECT_EQ(Filter("d:destroy").size(), 1u);
    EXPECT_TRUE(Filter("k:destroy").empty());
}

// A scene built on another: the base's objects, changed by the overrides, then the scene's own; references
// reach from either into the other.
TEST_F(LifecycleTest, SceneOnABaseBuildsTheBaseThenItsOverridesThenItsOwnObjects) {
    content.AddScene("Base", R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "a"}]},
        {"name": "Off", "components": [{"type": "Recorder", "label": "off"}]}]})");
    content.AddScene("Derived", R"({"base": "Base", "overrides": [
        {"object": "A", "type": "Recorder", "label": "a2", "other": "Extra"},
        {"object": "Off", "active": false}],
      "objects": [{"name": "Extra", "components": [{"type": "Recorder", "label": "x", "other": "A"}]}]})");
    ASSERT_TRUE(world.LoadSceneNow("Derived"));
    driver.Step();
    EXPECT_EQ(Filter("start"), (std::vector<std::string>{"a2:start", "x:start"}));
    EXPECT_FALSE(world.Find("Off")->activeSelf());
    EXPECT_EQ(world.Find("A")->GetComponent<Recorder>()->other.Get(), world.Find("Extra"));
    EXPECT_EQ(world.Find("Extra")->GetComponent<Recorder>()->other.Get(), world.Find("A"));
}

TEST_F(LifecycleTest, SceneBaseProblemsAreReported) {
    struct Case {
        const char* scene;
        const char* problem;
    } cases[] = {
        {R"({"base": "Nowhere", "objects": []})", "no scene named \"Nowhere\""},
        {R"({"base": "Loop", "objects": []})", "nest too deep"},
        {R"({"base": "Plain", "overrides": [{"object": "Missing", "active": false}], "objects": []})",
         "no object \"Missing\""},
        {R"({"overrides": [], "objects": []})", "only a scene with a \"base\""},
    };
    content.AddScene("Plain", R"({"objects": [{"name": "P"}]})");
    for (const Case& c : cases) {
        content.AddScene("Loop", c.scene);
        engine::ContentProblems problems;
        engine::World scratch(content);
        engine::ObjectBuilder::BuildScene(scratch, *content.FindScene("Loop"), "scenes/Loop.json", problems, false);
        EXPECT_NE(problems.ToString().find(c.problem), std::string::npos) << c.scene << "\n" << problems.ToString();
        scratch.Shutdown();
    }
}

TEST_F(LifecycleTest, UnknownSceneLogsAnErrorAndChangesNothing) {
    content.AddScene("One", R"({"objects": [{"name": "A"}]})");
    ASSERT_TRUE(world.LoadSceneNow("One"));
    engine::LogCapture log;
    EXPECT_EQ(world.LoadSceneAsync("Nowhere"), nullptr);
    driver.Step();
    EXPECT_EQ(world.activeScene()->name(), "One");
    EXPECT_NE(world.Find("A"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].message.find("Nowhere"), std::string::npos);
}

TEST_F(LifecycleTest, TemplatesInstantiateAsIndependentDeepCopiesWithInnerReferences) {
    content.AddTemplate("Thing", R"({"name": "Thing", "components": [{"type": "Recorder", "other": "Inner"}],
                                     "children": [{"name": "Inner"}]})");
    GameObject* parent = world.CreateObject("holder");
    auto* a = world.Instantiate<Recorder>(*content.FindTemplate("Thing"), parent);
    auto* b = world.Instantiate<Recorder>(*content.FindTemplate("Thing"), parent);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->other.Get(), a->gameObject().FindChild("Inner"));
    EXPECT_EQ(b->other.Get(), b->gameObject().FindChild("Inner"));
    EXPECT_EQ(a->gameObject().parent(), parent);
    EXPECT_TRUE(a->awakened());
    // The prototype can be read without ever waking.
    GameObject* proto = content.FindTemplate("Thing")->Prototype();
    ASSERT_NE(proto, nullptr);
    EXPECT_FALSE(proto->GetComponent<Recorder>()->awakened());
}

TEST_F(LifecycleTest, ShutdownDestroysEverythingWithCallbacks) {
    GameObject* keep = world.CreateObject("keep");
    keep->AddComponent<Recorder>()->label = "keep";
    world.DontDestroyOnLoad(keep);
    world.CreateObject("plain")->AddComponent<Recorder>()->label = "plain";
    bool quitSeen = false;
    world.applicationQuit.Add([&] { quitSeen = true; });
    world.Shutdown();
    EXPECT_TRUE(quitSeen);
    EXPECT_EQ(Filter(":destroy").size(), 2u);
}

TEST_F(LifecycleTest, SiblingIndexReadsAndMovesAnObjectAmongItsSiblings) {
    GameObject* row = world.CreateObject("row");
    for (const char* n : {"a", "b", "c", "d"}) world.CreateObject(n, row);
    auto order = [&] {
        std::string s;
        for (auto& ch : row->children()) s += ch->name;
        return s;
    };
    GameObject* c = row->FindChild("c");
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    c->SetSiblingIndex(0);
    EXPECT_EQ(order(), "cabd");
    c->SetSiblingIndex(2);
    EXPECT_EQ(order(), "abcd");
    c->SetSiblingIndex(99);  // clamped: the last place
    EXPECT_EQ(order(), "abdc");
    EXPECT_EQ(row->GetSiblingIndex(), 0) << "a root of the scene";
}

}  // namespace
