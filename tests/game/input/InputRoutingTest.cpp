// Input routing: which listeners hold input (the group rule), registration and removal, and the reader's
// fan-outs and pointer delivery.
#include <gtest/gtest.h>

#include <functional>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/input/InputReader.h"
#include "tests/game/input/InputFixture.h"

namespace presentation_tests {
namespace {

using game::InputListener;
using game::InputManager_SO;

// The routing asset and bare listeners, with no scene and no reader, for testing the group rule
// alone. Content is never loaded from its folder; it only owns the asset.
struct World {
    engine::Content content{"."};
    std::unique_ptr<engine::World> world;
    InputManager_SO* routing = nullptr;
    World() {
        auto asset = std::make_unique<InputManager_SO>();
        asset->id = InputListener::kDefaultManagerId;
        // The raw pointer is taken before the move, which leaves the local one null. Content keeps
        // the asset alive as long as this struct.
        routing = asset.get();
        content.assets().Add(std::move(asset));
        world = std::make_unique<engine::World>(content);
    }
    // Shuts down while the routing asset still exists, since content is destroyed after the world.
    ~World() { world->Shutdown(); }
    // A listener made inactive, set up and then activated, so that it registers with its fields.
    InputListener* Listener(const std::string& name, int group, bool passDown) {
        engine::GameObject* o = world->CreateObject(name);
        o->SetActive(false);
        auto* l = o->AddComponent<InputListener>();
        l->ListenerName = name;
        l->InputGroup = group;
        l->passInputDown = passDown;
        o->SetActive(true);
        return l;
    }
    // Joins the names in the routing's own order, so a comparison checks the order as well as the
    // members: higher groups come first, and within a group the listener registered first.
    std::string Current() const {
        std::string names;
        for (const InputListener* l : routing->GetCurentGroup())
            names += (names.empty() ? "" : " ") + l->ListenerName;
        return names;
    }
};

// Each row states who holds input after its listeners register in the order written and, where one
// is named, after that one is disabled.
TEST(InputRouting, TheHighestGroupHoldsInputAndPassDownChainsReachLowerGroups) {
    struct Row {
        const char* what;
        std::vector<std::tuple<const char*, int, bool>> listeners;  // name, group, pass-down
        const char* removed;                                        // then disabled, or null
        const char* expected;
    };
    // The walk goes down from the highest group and goes on only while the group just reached has
    // a pass-down listener. With A in group 0, B in 1 without the flag and C in 2 with it, C lets
    // the walk on to B, B holds input but ends it, and A is left out: "C B".
    const std::vector<Row> rows = {
        {"no listener", {}, nullptr, ""},
        {"one group, whatever its flags", {{"A", 0, false}, {"B", 0, true}}, nullptr, "A B"},
        {"a pass-down chain reaches the bottom",
         {{"A", 0, false}, {"B", 1, true}, {"C", 2, true}},
         nullptr,
         "C B A"},
        {"the chain stops at a group without pass-down",
         {{"A", 0, false}, {"B", 1, false}, {"C", 2, true}},
         nullptr,
         "C B"},
        {"a window without pass-down takes input from the board",
         {{"board", 0, false}, {"window", 5, false}},
         nullptr,
         "window"},
        {"one pass-down listener is enough for its group",
         {{"board", 0, false}, {"hud", 5, false}, {"window", 5, true}},
         nullptr,
         "hud window board"},
        {"a popup over a pass-down window",
         {{"board", 0, false}, {"window", 5, true}, {"popup", 9, false}},
         nullptr,
         "popup"},
        {"with the popup gone, the window passes down again",
         {{"board", 0, false}, {"window", 5, true}, {"popup", 9, false}},
         "popup",
         "window board"},
        {"with the last listener of the top group gone, the next group holds input",
         {{"board", 0, false}, {"window", 5, false}},
         "window",
         "board"},
    };
    for (const Row& row : rows) {
        // A new routing for each row, so no listener is carried over from the row before.
        World w;
        std::map<std::string, InputListener*> made;
        for (const auto& [name, group, passDown] : row.listeners)
            made[name] = w.Listener(name, group, passDown);
        if (row.removed) made[row.removed]->gameObject().SetActive(false);
        EXPECT_EQ(w.Current(), row.expected) << row.what;
        // An emptied group must lose its entry as well, or it would still count as the highest and
        // keep input from the groups below. The check holds because every removed listener in the
        // table is alone in its group.
        if (row.removed) {
            EXPECT_EQ(w.routing->InputGroups.count(made[row.removed]->InputGroup), 0u) << row.what;
        }
    }
}

TEST(InputRouting, RegistrationAddsNoDuplicateAndRemovalOfAnAbsentGroupRaisesNothing) {
    World w;
    int changes = 0;
    // Subscribed before the listener exists, so that the changes its creation raises are counted
    // too.
    w.routing->InputGroupChanged.Add([&] { ++changes; });
    InputListener* a = w.Listener("A", 3, false);
    EXPECT_EQ(changes, 2);  // created, then enabled: the second registration only tells
    EXPECT_EQ(w.routing->InputGroups.at(3).size(), 1u);
    // Disabling the component alone unregisters it, just as deactivating its object does in the
    // table above.
    a->SetEnabled(false);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(w.routing->InputGroups.count(3), 0u);
    // Group 3 is already gone, so this removal changes nothing and must stay silent: the count
    // remains 3.
    w.routing->RemoveInputListener(*a);
    EXPECT_EQ(changes, 3);
    a->SetEnabled(true);
    EXPECT_EQ(w.Current(), "A");
    // Being in the current group is not enough to be active. A is listed by Current, yet without a
    // reader both ways of asking say no.
    EXPECT_FALSE(a->IsActive()) << "no reader serves the routing";
    EXPECT_FALSE(w.routing->IsListenerActive("A"));
}

TEST(InputRouting, TheReaderFansActivationOutToTheListenersThatHoldInput) {
    InputFixture f;
    // Fatal on failure, because the reader is dereferenced below.
    ASSERT_TRUE(f.routing->InputReader);
    int level = 0, window = 0;
    f.levelListener->OnActivate.Add([&] { ++level; });
    f.windowListener->OnActivate.Add([&] { ++window; });
    game::InputReader& reader = *f.routing->InputReader;
    reader.OnActivate_InputAction();
    EXPECT_TRUE(f.levelListener->IsActive());
    // The window's group 10 lies above the board's and does not pass down, so the level listener
    // loses input until the window is hidden.
    f.ShowWindow(true);
    EXPECT_TRUE(reader.IsListenerCurent("Window"));
    EXPECT_FALSE(reader.IsListenerCurent(*f.levelListener));
    reader.OnActivate_InputAction();
    f.ShowWindow(false);
    reader.OnActivate_InputAction();
    // Three activations were sent: to the board, to the window and to the board again.
    EXPECT_EQ(level, 2);
    EXPECT_EQ(window, 1);

    // A short alternative action swallows the next long one.
    int alt = 0;
    f.levelListener->OnAlternativeAction.Add([&] { ++alt; });
    // The short action raises no OnAlternativeAction itself, and it swallows just one long action:
    // short, long, long leaves the count at 1.
    reader.OnAleternativeAction_Short();
    reader.OnAleternativeAction();
    EXPECT_EQ(alt, 0);
    reader.OnAleternativeAction();
    EXPECT_EQ(alt, 1);

    // A disabled reader leaves the routing free: nobody holds input.
    reader.SetEnabled(false);
    EXPECT_FALSE(f.routing->InputReader);
    // The same state as a routing that never had a reader: the listener is still enabled, but not
    // active.
    EXPECT_FALSE(f.levelListener->IsActive());
}

TEST(InputRouting, AFanOutReachesTheListenersThatHeldInputWhenItBegan) {
    InputFixture f;
    game::InputReader& reader = *f.routing->InputReader;
    std::vector<InputListener*> board = {f.levelListener};
    // Both keep the default group, which is also the level listener's, so all three hold input
    // together. The assertion below confirms it before the test relies on it.
    for (const char* name : {"Second", "Third"}) {
        auto* l = f.world->CreateObject(name)->AddComponent<InputListener>();
        l->ListenerName = name;
        board.push_back(l);
    }
    ASSERT_TRUE(reader.IsListenerCurent("Third"));
    // As a child of the inactive window, the note registers only when the window is shown. That
    // leaves time to set its group, and it puts Window and Note in the routing together.
    auto* note = f.world->CreateObject("Note", f.Find("Window"))->AddComponent<InputListener>();
    note->ListenerName = "Note";
    note->InputGroup = f.windowListener->InputGroup;
    std::vector<std::string> heard;
    // These recorders are added before the handlers that show and hide the window, and each
    // captures its own listener pointer by value.
    for (InputListener* l : {board[0], board[1], board[2], f.windowListener, note})
        l->OnActivate.Add([&heard, l] { heard.push_back(l->ListenerName); });
    // The first listener opens the window (its two listeners), the second closes it again, the third opens
    // it: three sets replace the one being walked, and the walk still reaches the board's three listeners,
    // not the window's.
    board[0]->OnActivate.Add([&] { f.ShowWindow(true); });
    board[1]->OnActivate.Add([&] { f.ShowWindow(false); });
    board[2]->OnActivate.Add([&] { f.ShowWindow(true); });
    reader.OnActivate_InputAction();
    EXPECT_EQ(heard, (std::vector<std::string>{"Level", "Second", "Third"}));
    // The third listener acted last and showed the window, so the new holders count from the next
    // activation on.
    EXPECT_TRUE(reader.IsListenerCurent("Window"));
    EXPECT_FALSE(reader.IsListenerCurent("Level"));
    // Cleared so that the second fan-out is judged alone. Neither window listener toggles
    // anything, so the set stays as it is.
    heard.clear();
    reader.OnActivate_InputAction();
    EXPECT_EQ(heard, (std::vector<std::string>{"Window", "Note"}));
}

TEST(InputRouting, PointerPositionsReachTheHoldersOnlyWithKeyboardAndMouse) {
    InputFixture f;
    f.present->scripted->MouseMove(f.ScreenOf({1, 2}));
    f.Step();
    EXPECT_EQ(f.levelListener->mousePosition.xy(), f.ScreenOf({1, 2}));
    // The centre of cell (1,2) is (1.5, 2.5) in the world; the tolerance covers rounding on the
    // way to the screen and back.
    EXPECT_NEAR(f.levelListener->worldMousePosition.x, 1.5f, 1e-4);
    EXPECT_NEAR(f.levelListener->worldMousePosition.y, 2.5f, 1e-4);
    // The point lies on the board's plane, not at the camera's depth of -10.
    EXPECT_EQ(f.levelListener->worldMousePosition.z, 0);
    EXPECT_NEAR(f.levelListener->viewportMousePos.x, f.ScreenOf({1, 2}).x / 540, 1e-4);

    f.routing->curentControlType = InputManager_SO::ControlType::gamepad;
    // A different cell from before, so a position delivered by mistake would show.
    f.present->scripted->MouseMove(f.ScreenOf({4, 0}));
    f.Step();
    EXPECT_EQ(f.levelListener->mousePosition.xy(), f.ScreenOf({1, 2})) << "kept";
    // Set back so that the next check depends only on where the pointer is.
    f.routing->curentControlType = InputManager_SO::ControlType::keyboardMouse;

    // Over the HUD nothing is delivered.
    f.present->scripted->MouseMove({270, 50});
    // The HUD's bottom button spans the full width and is 100 high, so (270, 50) falls inside it.
    f.Step();
    EXPECT_EQ(f.levelListener->mousePosition.xy(), f.ScreenOf({1, 2}));
}

TEST(InputRouting, TheControlTypeFollowsTheDeviceInUseAndEachChangeIsAnnounced) {
    InputFixture f;
    int changes = 0;
    f.routing->ControlSchemeChanged.Add([&] { ++changes; });
    using T = InputManager_SO::ControlType;
    // The count is the running total since the start, not the changes of one step.
    struct Step {
        std::function<void()> use;
        T type;
        int changes;
    };
    engine::ScriptedInput& in = *f.present->scripted;
    // The steps share one fixture and build on each other, so their order matters. A second
    // gamepad button announces nothing, as the type is already gamepad. The D-pad key is never
    // released, yet the mouse move after it switches the type: a key that is merely held does not
    // count as use.
    const Step steps[] = {
        {[&] { in.KeyDown(engine::Key::GamepadSouth); }, T::gamepad, 1},
        {[&] { in.KeyUp(engine::Key::GamepadSouth), in.KeyDown(engine::Key::GamepadDpadUp); }, T::gamepad, 1},
        {[&] { in.MouseMove({100, 100}); }, T::keyboardMouse, 2},
        {[&] { in.KeyDown(engine::Key::GamepadEast); }, T::gamepad, 3},
        {[&] { in.KeyDown(engine::Key::Escape); }, T::keyboardMouse, 4},
        {[&] { in.TouchDown(3, {200, 200}); }, T::keyboardMouse, 4},  // touch plays as the pointer does
    };
    for (const Step& s : steps) {
        // This only feeds the scripted device; the type changes in the frame that follows.
        s.use();
        f.Step();
        EXPECT_EQ(f.routing->curentControlType, s.type);
        EXPECT_EQ(changes, s.changes);
    }
}

}  // namespace
}  // namespace presentation_tests
