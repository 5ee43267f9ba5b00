// The tutorial's node graph: one node at a time from the first transition's end, only the active node's
// completion moving it on, each node removing its own listeners only, the lessons added to the book, and the
// camera's focus glide.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/presentation/book/SecretRoomBookController.h"
#include "game/presentation/dialogs/DialogTrigger.h"
#include "game/presentation/tutorial/graph/CameraAnimController.h"
#include "game/presentation/tutorial/graph/Remake_TutorialController.h"
#include "game/presentation/tutorial/graph/TutorialActions.h"
#include "game/presentation/tutorial/graph/TutorialNode.h"
#include "tests/game/run/ProgressionFixture.h"

namespace presentation_tests {
namespace {

// Runs a three-node tutorial, built from the JSON below, inside a progression run, and separately
// a camera glide in a bare world. The counting node and action record how often the graph calls
// them, so a test can tell one call from two. Control starts with the end of the first transition,
// passes from node to node through CompleteThis, and reaches the action through a dialog trigger
// that two nodes share. A test must call Play and finish a transition before any node is active.
class CountingNode : public game::TutorialNode {
public:
    int setUps = 0, completions = 0;
    void OnSetUp(game::Remake_TutorialController&) override { ++setUps; }
    void OnComplete() override { ++completions; }
};
// Registration makes the type available under its name, which kObjects uses to create the nodes.
ENGINE_COMPONENT(CountingNode);

class CountingAction : public game::Tutorial_Action {
public:
    int runs = 0;
    void OnActivate() override { ++runs; }
};
ENGINE_COMPONENT(CountingAction);

// First and Second both refer to the one trigger asset "test/Shared", so their handlers meet in
// the same event. That is what lets the test see whose handler a completion removes.
const char* kAssets = R"([
  {"type": "DialogTrigger_MessageReached", "id": "test/Shared", "MessageIndex": 0},
  {"type": "SpeakerData_SO", "id": "test/Guide", "SpeakerName": "Guide"}])";

// First adds one page and Second adds the same page twice, so the lesson count goes 0, 1, 3:
// repeated pages are kept. The page in the "rooms" chapter is there from the start and does not
// count as a lesson.
const char* kObjects = R"(
  {"name": "Book", "components": [{"type": "SecretRoomBookController",
      "chapters": [{"type": "rooms", "pages": ["test/Room"]}, {"type": "tutorial", "pages": []}]}]},
  {"name": "Action", "components": [{"type": "CountingAction"}]},
  {"name": "Tutorial", "components": [{"type": "Remake_TutorialController",
      "nodes": ["Tutorial/First", "Tutorial/Second", "Tutorial/Third"]}],
   "children": [
     {"name": "First", "components": [{"type": "CountingNode", "pagesToAdd": ["test/Room"],
        "pairs": [{"DialogTrigger": "test/Shared", "Action": "Action"}]}]},
     {"name": "Second", "components": [{"type": "CountingNode", "pagesToAdd": ["test/Room", "test/Room"],
        "pairs": [{"DialogTrigger": "test/Shared", "Action": "Action"}]}]},
     {"name": "Third", "components": [{"type": "CountingNode"}]}]})";

class TutorialGraph : public ::testing::Test {
protected:
    TutorialGraph() : f(kAssets, kObjects) {}
    // The path must name an existing object that has the component, as the result is dereferenced
    // without a check.
    template <class T>
    T& At(const std::string& path) {
        return *f.game.world->Find(path)->GetComponent<T>();
    }
    int Lessons() {
        return static_cast<int>(At<game::SecretRoomBookController>("Book")
                                    .TryGetChapter(game::SecretRoomBookController::ChapterType::tutorial)
                                    ->pages.size());
    }
    // Starts the next step of the run and carries its transition through to the end.
    void Transition() {
        f.Progression().LoadNextStep();
        f.FinishTransition();
    }

    run_tests::ProgressionFixture f;
};

TEST_F(TutorialGraph, OneNodeAtATimeMovesOnOnlyOnTheActiveNodesOwnCompletion) {
    f.Play();
    auto& tutorial = At<game::Remake_TutorialController>("Tutorial");
    auto& first = At<CountingNode>("Tutorial/First");
    auto& second = At<CountingNode>("Tutorial/Second");
    auto& third = At<CountingNode>("Tutorial/Third");
    EXPECT_EQ(tutorial.CurentNode(), nullptr) << "nothing before the first transition ends";
    f.FinishTransition();
    EXPECT_EQ(tutorial.CurentNode(), &first);
    EXPECT_EQ(Lessons(), 1);
    Transition();
    EXPECT_EQ(first.setUps, 1) << "only the first transition's end starts the tutorial";

    engine::LogCapture log;
    second.CompleteThis();  // not set up: not active
    EXPECT_EQ(tutorial.CurentNode(), &first);
    first.CompleteThis();
    // The second call comes from a node that is no longer active. If it still counted, the graph
    // would skip Second and go straight to Third.
    first.CompleteThis();
    EXPECT_EQ(first.completions, 1);
    EXPECT_EQ(tutorial.CurentNode(), &second) << "one completion, one node";
    EXPECT_EQ(first.NodeCompleted.Count(), 0u) << "the finished first node is not listened to";
    EXPECT_EQ(Lessons(), 3);

    // A trigger shared by nodes: completing one removes its own handler, not the other listeners.
    auto* shared = f.game.content->assets().Get<game::DialogTrigger>("test/Shared");
    int heard = 0;
    // Stands for a listener outside the graph; it has to hear both triggers, before and after
    // Second completes.
    shared->OnTrigger.Add([&] { ++heard; });
    shared->TriggerThis();
    // First had a pair on the same trigger. Had its handler outlived its completion, the action
    // would have run twice.
    EXPECT_EQ(At<CountingAction>("Action").runs, 1) << "the second node's pair";
    second.CompleteThis();
    shared->TriggerThis();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(At<CountingAction>("Action").runs, 1);

    EXPECT_EQ(tutorial.CurentNode(), &third);
    third.CompleteThis();
    EXPECT_EQ(tutorial.CurentNode(), nullptr) << "after the last node the guide is idle";
    // Index 3 is one past the last of the nodes 0 to 2. Completing Third again must not push it
    // further.
    EXPECT_EQ(tutorial.curentNodeIndex, 3);
    third.CompleteThis();
    EXPECT_EQ(tutorial.curentNodeIndex, 3);
}

TEST(CameraFocus, AFocusGlidesForThreeSmoothTimesAndEndsExactlyOnItsTarget) {
    engine::Content content(".");
    engine::World world(content);
    engine::HeadlessDriver driver(world);
    auto* cam = world.CreateObject("Camera")->AddComponent<engine::Camera>();
    cam->gameObject().transform().localPosition = {6.5f, 6.5f, -10};
    cam->orthographicSize = 14;
    auto* glide = world.CreateObject("Glide")->AddComponent<game::CameraAnimController>();
    glide->cam = cam;
    driver.Step(0.02f);
    // With a smooth time of 0.5 s the glide lasts 3 x 0.5 = 1.5 s. The checks sit on either side
    // of that: 70 frames of 0.02 s make 1.4 s, and 8 more make 1.56 s.
    glide->AddFocusAnimation({3, 9, -10}, 5, 0.5f);
    // A reference to the live position, so the later checks read the current value without
    // fetching it again.
    const engine::Vec3& position = cam->gameObject().transform().localPosition;
    for (int frame = 0; frame < 70; ++frame) driver.Step(0.02f);  // 1.4 s
    EXPECT_TRUE(glide->isActive);
    EXPECT_NE(position.x, 3) << "still gliding";
    for (int frame = 0; frame < 8; ++frame) driver.Step(0.02f);  // 1.56 s
    EXPECT_FALSE(glide->isActive);
    // Compared exactly: smoothing alone would stop near the target, so the end of the glide has to
    // set the target itself.
    EXPECT_EQ(position.x, 3);
    EXPECT_EQ(position.y, 9);
    EXPECT_EQ(position.z, -10) << "the camera keeps its height";
    EXPECT_EQ(cam->orthographicSize, 5);

    // At a smooth time of 2 s this glide would take 6 s, so after one frame it is far from done
    // when it is ended early.
    glide->AddFocusAnimation({8, 8, -10}, 9, 2);
    driver.Step(0.02f);
    glide->EndAnimations();
    driver.Step(0.02f);
    EXPECT_FALSE(glide->isActive);
    EXPECT_EQ(position.x, 8) << "an ended focus snaps onto its target";
    EXPECT_EQ(cam->orthographicSize, 9);
    world.Shutdown();
}

}  // namespace
}  // namespace presentation_tests
