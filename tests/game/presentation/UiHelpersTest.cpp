// The window manager, the touch-select button, the staged appearance, the object timers, the achievement
// gates and the canvas clamp.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/input/InputListener.h"
#include "game/presentation/ui/AchievementGates.h"
#include "game/presentation/ui/AnimatedObjectEnableController.h"
#include "game/presentation/ui/KeepInCanvasBounds.h"
#include "game/presentation/ui/MainMobileGameUIManager.h"
#include "game/presentation/ui/TouchSelectButton.h"
#include "tests/game/presentation/PresentationWorld.h"

namespace presentation_tests {
namespace {

// A tile of 100 x 100 at the bottom-left corner (x, y) of a 540 x 960 canvas.
std::string Tile(const std::string& name, int x, int y, const std::string& extra = "") {
    // Anchors and pivot at 0 make the position the tile's bottom-left corner. The extra text goes
    // in straight after the last property of the button, so it has to begin with a comma.
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "position": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "size": [100, 100]},
        {"type": "Image"}, {"type": "TouchSelectButton",
         "normalSprite": "ui/Normal", "selectedlSprite": "ui/Selected")" +
           extra + "}]}";
}

// Loads small scenes written as JSON into a headless world. The two sprites that Tile refers to
// are registered first, because the scenes name them by id.
class UiTest : public testing::Test {
protected:
    UiTest() {
        for (const char* id : {"ui/Normal", "ui/Selected"}) {
            auto s = std::make_unique<engine::Sprite>();
            s->id = id;
            w.content->assets().Add(std::move(s));
        }
    }
    void Load(const std::string& objects) {
        // A new name for every call, "Ui1", "Ui2" and so on, so a test can load more than one
        // scene without a clash. The frame at the end lets the components start.
        const std::string name = "Ui" + std::to_string(++scenes);
        w.Scene(name, "{\"objects\": [" + objects + "]}");
        w.Load(name);
        w.Frames(1);
    }

    PresentationWorld w;
    int scenes = 0;
};

// Logs a button's own events and the game-wide ones.
struct TouchLog {
    // Both kinds of event go into one list, so a test can check their order against each other.
    std::vector<std::string> lines;
    void Watch(game::TouchSelectButton* b, const std::string& name) {
        b->OnSelect.Add(*b, [this, name] { lines.push_back(name + " select"); });
        b->OnDeSelect.Add(*b, [this, name] { lines.push_back(name + " deselect"); });
        b->OnClick.Add(*b, [this, name] { lines.push_back(name + " click"); });
        // WatchGame looks names up here. A button that was never watched would be logged with an
        // empty name.
        names[b] = name;
    }
    void WatchGame(const engine::Object& owner) {
        // The event carries null when the selection is cleared, which is logged as "none".
        game::TouchSelectButton::SelectedChanged.Add(owner, [this](game::TouchSelectButton* b) {
            lines.push_back("changed " + (b ? names[b] : std::string("none")));
        });
        game::TouchSelectButton::ButtonClicked.Add(
            owner, [this](game::TouchSelectButton* b) { lines.push_back("clicked " + names[b]); });
    }
    // Empties the list as it returns it, so every check sees just the events since the previous
    // one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::map<game::TouchSelectButton*, std::string> names;
};

TEST_F(UiTest, TheFirstTapSelectsATapOnTheSelectedButtonClicksItOneSelectionForTheGame) {
    // Two parents under one canvas stand for two windows. A tile at (200, 0) covers 200 to 300
    // across and 0 to 100 up, so a click at (250, 50) hits its centre.
    Load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Shop", "children": [)" +
         Tile("A", 0, 0) + ", " + Tile("B", 200, 0) + R"(]},
        {"name": "Treasure", "children": [)" +
         Tile("C", 0, 300) + ", " + Tile("Clear", 200, 300, R"(, "clearOnClick": true)") + "]}]}");
    auto button = [&](const char* path) { return w.Find(path)->GetComponent<game::TouchSelectButton>(); };
    auto sprite = [&](const char* path) { return w.Find(path)->GetComponent<engine::Image>()->sprite->id; };
    TouchLog log;
    log.Watch(button("Canvas/Shop/A"), "A");
    log.Watch(button("Canvas/Shop/B"), "B");
    log.Watch(button("Canvas/Treasure/C"), "C");
    log.WatchGame(*w.Find("Canvas"));

    w.Click({50, 50});  // A
    // The button's own event comes before the game-wide one.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"A select", "changed A"}));
    EXPECT_EQ(sprite("Canvas/Shop/A"), "ui/Selected");
    w.Click({250, 50});  // B
    // The old button is deselected before the new one is selected, and the game hears of one
    // change rather than two.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"A deselect", "B select", "changed B"}));
    EXPECT_EQ(sprite("Canvas/Shop/A"), "ui/Normal");
    w.Click({250, 50});  // B again: a click; B stays selected, with its normal sprite
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"B click", "clicked B"}));
    EXPECT_EQ(sprite("Canvas/Shop/B"), "ui/Normal");
    // The sprite alone does not tell what is selected: B shows its normal one and is still the
    // selection, so the next tap is again a click.
    EXPECT_EQ(game::TouchSelectButton::TouchSelected.Get(), button("Canvas/Shop/B"));
    w.Click({250, 50});
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"B click", "clicked B"}));

    w.Click({50, 350});  // a tile of another window takes the selection
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"B deselect", "C select", "changed C"}));
    w.Click({250, 350});  // the clearing button
    // The clearing button does not become the selection itself. It is not watched, so events of
    // its own would not show in this list.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"C deselect", "changed none"}));
    w.Click({250, 350});  // with nothing selected
    // The change is announced even though there was nothing to clear.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"changed none"}));

    w.Click({50, 50});
    // Drops the lines of selecting A, which were checked above.
    log.Take();
    w.Find("Canvas/Shop")->SetActive(false);  // the window that holds the selected tile closes
    // Closing the window deselects the tile and empties the selection, but the game-wide change
    // event is not raised.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"A deselect"}));
    EXPECT_EQ(game::TouchSelectButton::TouchSelected.Get(), nullptr);
}

TEST_F(UiTest, WindowsAreCreatedUnderTheHolderOfTheScenesOneManager) {
    w.content->AddTemplate("test/Window", R"({"name": "Window"})");
    const engine::Template& window = *w.content->FindTemplate("test/Window");
    // Has to come before Load, while the scene holds no manager.
    EXPECT_EQ(game::MainMobileGameUIManager::InstantiateWindow(window), nullptr) << "no manager";

    Load(R"({"name": "UI", "components": [{"type": "MainMobileGameUIManager", "holder": "UI/Windows"}],
             "children": [{"name": "Windows"}]},
            {"name": "Second", "components": [{"type": "MainMobileGameUIManager"}]})");
    // The whole object goes, not just its component, so the first manager and its holder stay in
    // charge.
    EXPECT_EQ(w.Find("Second"), nullptr) << "a second manager removes itself";
    engine::GameObject* made = game::MainMobileGameUIManager::InstantiateWindow(window);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), w.Find("UI/Windows"));
    // A typed window under a parent of the caller's: the component of that type on the new window, if any.
    EXPECT_EQ(game::MainMobileGameUIManager::InstantiateWindow<game::TouchSelectButton>(window, w.Find("UI")),
              nullptr);
    // The holder "Windows" and the window just made: the window is created under the given parent
    // although the typed call returned null, as the template has no such component.
    EXPECT_EQ(w.Find("UI")->children().size(), 2u);
}

// Three objects shown 0.5 s in, 0.2 s apart; a second run can be skipped as well as the first.
TEST_F(UiTest, AStagedAppearanceShowsObjectsOneByOneAndEveryRunCanBeSkipped) {
    // The 0.2 s between objects is not set here; it is the component's own default.
    Load(R"({"name": "Input", "components": [{"type": "InputListener"}]},
            {"name": "Window", "components": [{"type": "AnimatedObjectEnableController",
                "objectsToEnable": ["Window/A", "Window/B", "Window/C"], "initialDelay": 0.5,
                "InputListener": "Input"}],
             "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    auto* anim = w.Find("Window")->GetComponent<game::AnimatedObjectEnableController>();
    int ends = 0;
    anim->OnEnd.Add([&] { ++ends; });
    // One digit per object in the order A, B, C; "110" means that C is still hidden.
    auto shown = [&] {
        std::string s;
        for (const char* n : {"Window/A", "Window/B", "Window/C"}) s += w.Find(n)->activeSelf() ? "1" : "0";
        return s;
    };
    std::vector<std::pair<double, std::string>> seen;
    std::string last = shown();
    // The limit of 2 s ends the loop if OnEnd never comes; the size check below then fails instead
    // of the test hanging.
    while (ends == 0 && w.world->time().unscaledTime < 2) {
        w.Frames(1);
        // The end changes no object, so it is recorded through the counter. That gives a fourth
        // entry with the same "111" as the third.
        if (shown() != last || ends) seen.push_back({w.world->time().unscaledTime, last = shown()});
    }
    ASSERT_EQ(seen.size(), 4u);
    // The initial delay of 0.5 s, then steps of 0.2 s. OnEnd also waits one step after the last
    // object: 0.9 + 0.2 = 1.1.
    const double times[] = {0.5, 0.7, 0.9, 1.1};
    const char* states[] = {"100", "110", "111", "111"};
    for (size_t i = 0; i < 4; ++i) {
        // A frame and a half at 60 frames a second, 0.025 s, which is far below the 0.2 s between
        // two entries.
        EXPECT_NEAR(seen[i].first, times[i], 1.5 / 60) << i;
        EXPECT_EQ(seen[i].second, states[i]) << i;
    }
    EXPECT_EQ(ends, 1);

    // The window opens again; an activation at 0.6 s shows all at once, and OnEnd comes once.
    w.Find("Window")->SetActive(false);
    // Hides the objects while the window is closed. Without this the second run would start from
    // "111" and show nothing new.
    anim->DiactivateAllObjs();
    w.Find("Window")->SetActive(true);
    // Between 0.5 s and 0.7 s, when A is shown and B is still waiting.
    w.RunFor(0.6);
    EXPECT_EQ(shown(), "100");
    w.Find("Input")->GetComponent<game::InputListener>()->OnActivate.Invoke();
    EXPECT_EQ(shown(), "111");
    // Runs past 1.1 s, where the skipped run would have ended by itself; a schedule still alive
    // would raise the count to 3.
    w.RunFor(1);
    EXPECT_EQ(ends, 2);
}

TEST_F(UiTest, AnAppearanceOverAllChildrenListsEachChildOnceHoweverOftenItStarts) {
    Load(R"({"name": "Panel", "components": [{"type": "AnimateObjectsEnableAllChildren",
                "parentObject": "Panel", "delayBetween": 0.1}],
             "children": [{"name": "A"}, {"name": "B"}]})");
    auto* anim = w.Find("Panel")->GetComponent<game::AnimateObjectsEnableAllChildren>();
    // The list is built from the children when the animation starts, so a repeated start must not
    // append A and B again.
    anim->StartAnimation();
    anim->StartAnimation();
    EXPECT_EQ(anim->objectsToEnable.size(), 2u);
    int ends = 0;
    anim->OnEnd.Add([&] { ++ends; });
    // Two steps of 0.1 s end at 0.2 s. The count of exactly 1 also shows that the earlier start
    // leaves no second run behind.
    w.RunFor(0.25);
    EXPECT_EQ(ends, 1) << "two children, 0.1 s each";
}

TEST_F(UiTest, TimersDestroyAndSwitchObjectsOnPhysicsSteps) {
    // Popup gives no time and so uses the default of 4 s; Hint starts inactive and is switched on
    // by Delay after 1 s.
    Load(R"({"name": "Popup", "components": [{"type": "DestroyGameobject", "objToDestroy": "Popup",
                "destroyOnTimer": true}]},
            {"name": "Hint", "active": false},
            {"name": "Delay", "components": [{"type": "DelaySetActive", "ObjToActivate": "Hint", "timer": 1}]},
            {"name": "Tooltip", "components": [{"type": "DestroyGameobject", "objToDestroy": "Tooltip",
                "destroyOnDisable": true}]})");
    // The checks fall 0.1 s on either side of each deadline: at 0.9 s and 1.1 s for Hint, at 3.9 s
    // and 4.1 s for Popup.
    w.RunFor(0.9);
    EXPECT_FALSE(w.Find("Hint")->activeSelf());
    w.RunFor(0.2);
    EXPECT_TRUE(w.Find("Hint")->activeSelf());
    // The timer's object switches itself off once it has done its work.
    EXPECT_FALSE(w.Find("Delay")->activeSelf());
    w.RunFor(2.8);
    EXPECT_NE(w.Find("Popup"), nullptr);
    w.RunFor(0.2);
    EXPECT_EQ(w.Find("Popup"), nullptr) << "4 s of physics steps";

    w.Find("Tooltip")->SetActive(false);
    // Gives the destruction a frame to take effect before the lookup.
    w.Frames(1);
    EXPECT_EQ(w.Find("Tooltip"), nullptr);
}

TEST_F(UiTest, AchievementGatesFollowTheRegistry) {
    w.Assets(R"([{"type": "ChallengeRunController", "id": "ach/Challenges"},
        {"type": "AchievementsController", "id": "ach/Registry", "ChallengeRunController": "ach/Challenges",
         "all_achievements": ["ach/A", "ach/B"]},
        {"type": "Achievement_ItemUnlock", "id": "ach/A", "achievementId": 1, "AchievementName": "A"},
        {"type": "Achievement_ItemUnlock", "id": "ach/B", "achievementId": 2, "AchievementName": "B"}])");
    auto* registry = w.content->assets().Get<game::AchievementsController>("ach/Registry");
    auto* a = w.content->assets().Get<game::Achievment>("ach/A");
    auto* b = w.content->assets().Get<game::Achievment>("ach/B");
    game::AchievementSaveData record;
    // The record holds achievement ids, and id 1 belongs to A.
    record.achievementsUnlocked = {1};  // A unlocked, B locked
    registry->LoadAchivements(record);
    // The gate is used on its own, without an object in a scene, so its registry is set by hand.
    game::AchievementsNeeded gate;
    gate.AchievementsController.Set(registry);
    struct Case {
        std::vector<game::Achievment*> needed;
        game::AchievementsNeeded::CheckBehaviour behaviour;
        bool expected;
    };
    // An empty list passes under "all", as nothing is missing. With A unlocked and B locked, the
    // pair fails "all" and passes "any". The last case uses 5, which is neither of the two, and
    // the gate stays locked.
    const Case cases[] = {{{}, game::AchievementsNeeded::CheckBehaviour::all, true},
                          {{a}, game::AchievementsNeeded::CheckBehaviour::all, true},
                          {{b}, game::AchievementsNeeded::CheckBehaviour::any, false},
                          {{a, b}, game::AchievementsNeeded::CheckBehaviour::all, false},
                          {{a, b}, game::AchievementsNeeded::CheckBehaviour::any, true},
                          {{a, b}, static_cast<game::AchievementsNeeded::CheckBehaviour>(5), false}};
    for (const Case& c : cases) {
        // One gate serves every case, so the previous list has to go first.
        gate.achievmentsNeeded.clear();
        for (auto* n : c.needed) gate.achievmentsNeeded.emplace_back(n);
        gate.behaviour = c.behaviour;
        EXPECT_EQ(gate.IsUnlocked(), c.expected) << c.needed.size() << " needed";
    }

    // The item-box hint shows after the tutorial until the dialog is read, following the unlock at once.
    Load(R"({"name": "Hint", "components": [{"type": "ItemBoxesTutorial_AchievementCheck",
        "AchievementsController": "ach/Registry", "tutorialComplete": "ach/A", "itemBoxDialogRead": "ach/B",
        "showIfNoDialog": true}]},
        {"name": "Give", "components": [{"type": "GiveAchievement", "AchievementsController": "ach/Registry",
         "Achievment": "ach/B"}]})");
    EXPECT_TRUE(w.Find("Hint")->activeSelf());
    w.Find("Give")->GetComponent<game::GiveAchievement>()->GiveAch();
    // Checked without a frame in between: the hint reacts to the unlock itself and does not wait
    // for an update.
    EXPECT_FALSE(w.Find("Hint")->activeSelf());
}

TEST_F(UiTest, APanelIsClampedIntoItsCanvasWhateverTheScreenAndItsParentsScale) {
    // A screen twice the reference size: a canvas unit is two pixels.
    w.present->headlessScreen->SetResolution(1080, 1920, false);
    // The same panel is placed twice, directly in the canvas and under a parent scaled by 2 and
    // 1.25, to show that the clamp takes the parent's scale into account.
    const std::string tip = R"({"name": "Tip", "components": [{"type": "RectTransform", "size": [100, 60]},
                                                             {"type": "KeepInCanvasBounds"}]})";
    Load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" + tip + R"(,
        {"name": "Popup", "scale": [2, 1.25, 1], "components": [{"type": "RectTransform", "size": [540, 960]}],
         "children": [)" +
         tip + "]}]}");
    // Half the canvas is 270 x 480 units, the padding 20 units: on the screen the edges stay 40 pixels
    // inside. Half the panel is 50 x 30 units; grown by its parent, 100 x 37.5, and its centre stays within
    // 150 x 422.5 units of the canvas centre, which are 75 x 338 of its parent's units.
    const struct {
        const char* panel;
        // Both are anchored positions in the parent's units. Directly in the canvas the limits are
        // 270 - 20 - 50 = 200 and 480 - 20 - 30 = 430, so (400, -600) becomes (200, -430).
        engine::Vec2 from, clamped;
        // In pixels with y up. For the first row the centre is at 540 + 2 x 200 = 940 and 960 - 2
        // x 430 = 100; less half of 200 x 120, the corner is (840, 40). The last row starts inside
        // the limits and must not move.
        engine::Rect onScreen;
    } rows[] = {
        {"Canvas/Tip", {400, -600}, {200, -430}, {840, 40, 200, 120}},
        {"Canvas/Popup/Tip", {400, -600}, {75, -338}, {640, 40, 400, 150}},
        {"Canvas/Popup/Tip", {-400, 600}, {-75, 338}, {40, 1730, 400, 150}},
        {"Canvas/Popup/Tip", {10, -20}, {10, -20}, {380, 835, 400, 150}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.panel) + " from " + std::to_string(row.from.x) + ", " +
                     std::to_string(row.from.y));
        auto* clamp = w.Find(row.panel)->GetComponent<game::KeepInCanvasBounds>();
        clamp->rectTransform->anchoredPosition = row.from;
        // Clamps at once, so the position can be checked before the frame that precedes the check
        // of the screen rectangle.
        clamp->ForceUpdateBounds();
        EXPECT_EQ(clamp->rectTransform->anchoredPosition, row.clamped);
        w.Frames(1);
        EXPECT_EQ(clamp->rectTransform->ScreenRect(), row.onScreen);
    }
}

}  // namespace
}  // namespace presentation_tests
