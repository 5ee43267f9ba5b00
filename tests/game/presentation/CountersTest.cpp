// The HUD's secret-room counters, the room information line, the room description popup and the help popup.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/map/LevelMap.h"
#include "game/presentation/hud/IRoomsBook.h"
#include "game/presentation/hud/RoomCounterUIElement.h"
#include "game/presentation/hud/RoomInfoUI.h"
#include "game/presentation/hud/UnlockedRoomsCounterUIController.h"
#include "game/presentation/windows/LevelHelpWindowController.h"
#include "game/presentation/windows/RoomHelpWindowController.h"
#include "tests/game/input/InputFixture.h"

namespace presentation_tests {
namespace {

using game::RoomCounterUIElement;

// Records the book pages asked for.
class StandInBook : public engine::Component, public game::IRoomsBook {
public:
    std::vector<std::string> opened;
    void OpenRoomPage(const game::RoomType* kind) override {
        opened.push_back(kind ? kind->typeName : "none");
    }
};
ENGINE_COMPONENT(StandInBook);

const char* kCounter = R"({"name": "Counter", "components": [
    {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [64, 40]},
    {"type": "Image"}, {"type": "RoomCounterUIElement", "RoomTypeImage": ".", "text": "Count", "GreenColor": "#00ff00"}],
  "children": [{"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "-"}]}]})";

const char* kHud =
    R"({"name": "Counters", "components": [{"type": "Canvas", "sortingOrder": 1}], "children": [
    {"name": "Row", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
        "position": [100, -10], "size": [0, 0]},
        {"type": "UnlockedRoomsCounterUIController", "counterPrefab": "test/Counter", "spacing": [72, 0]}]},
    {"name": "Info", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "RoomInfoUI"}]},
    {"name": "Help", "components": [{"type": "LevelHelpWindowController", "window": "Counters/Help/Window",
        "text": "Counters/Help/Window/Text"}],
     "children": [{"name": "Window", "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]},
    {"name": "RoomHelp", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        {"type": "RoomHelpWindowController", "holder": "test/Descriptions",
        "window": "Counters/RoomHelp/Window", "RoomName": "Counters/RoomHelp/Window/Name",
        "RoomDescr": "Counters/RoomHelp/Window/Description", "iconImage": "Counters/RoomHelp/Window"}],
     "children": [{"name": "Window", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 300], "size": [0, 120]},
        {"type": "Image"}], "children": [
        {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Description", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]},
  {"name": "Book", "components": [{"type": "StandInBook"}]})";

void Prepare(engine::Content& content) {
    content.AddTemplate("test/Counter", kCounter);
    engine::ContentProblems problems;
    content.assets().LoadText(
        R"({"type": "RoomsShortDescriptionHolder", "id": "test/Descriptions", "holders": [
        {"type": null, "shortHelp": "Next to many doors"}, {"type": null, "shortHelp": "Behind a wall"}]})",
        "test", &content, problems);
}

class Counters : public ::testing::Test {
protected:
    void SetUp() override {
        // The holders name the fixture's kinds, made in code: red is entry 0, secret entry 1.
        f = std::make_unique<InputFixture>(kHud, Prepare);
        auto* holder = f->content.assets().Get<game::RoomsShortDescriptionHolder>("test/Descriptions");
        holder->holders[0].type.Set(&f->red);
        holder->holders[1].type.Set(&f->secret);
        row = f->Get<game::UnlockedRoomsCounterUIController>("Counters/Row");
        f->Step();  // the new counters are laid out
    }
    std::string Texts() const {
        std::string all;
        for (const auto& e : row->roomCounterUIs)
            all += e->text->text() + (e->text->color == engine::Color::Green() ? "+ " : " ");
        return all;
    }
    // A point inside a HUD rectangle.
    static Vec2 Inside(const engine::GameObject& o) {
        const engine::Rect r = o.GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.x + 10, r.y + 10};
    }
    Vec2 ScreenOfCounter(int i) const {
        return Inside(row->roomCounterUIs[static_cast<size_t>(i)]->gameObject());
    }
    engine::GameObject& RoomHelp() const { return *f->Find("Counters/RoomHelp/Window"); }
    std::string RoomHelpName() const { return f->Get<engine::Text>("Counters/RoomHelp/Window/Name")->text(); }

    std::unique_ptr<InputFixture> f;
    game::UnlockedRoomsCounterUIController* row = nullptr;
};

TEST(CounterElement, ReadsFoundOverTotalGreenWhenCompleteAndQuestionMarksWhenHidden) {
    InputFixture f("", [](engine::Content& c) { c.AddTemplate("test/Counter", kCounter); });
    struct Row {
        int found, total;
        bool hidden;
        const char* text;
        bool green;
    };
    for (const Row& row : std::vector<Row>{{2, 3, false, "2/3", false},
                                           {3, 3, false, "3/3", true},
                                           {2, 3, true, "?/?", false},
                                           {3, 3, true, "?/?", false},
                                           {0, 0, false, "-", false}}) {  // a fresh element keeps its text
        auto* element = f.world->Instantiate<RoomCounterUIElement>(*f.content.FindTemplate("test/Counter"));
        game::GameRoomCounter::RoomCounter counter;
        counter.type = &f.secret;
        counter.maxCount = row.total;
        counter.unlockedCount = row.found;
        element->SetUp(counter, false, row.hidden);
        EXPECT_EQ(element->text->text(), row.text)
            << row.found << "/" << row.total << (row.hidden ? " hidden" : "");
        EXPECT_EQ(element->text->color == engine::Color::Green(), row.green) << row.text;
        element->text->SetText("kept");
        element->UpdateCount(counter);
        EXPECT_EQ(element->text->text(), "kept") << "the same numbers change nothing";
    }
}

TEST_F(Counters, TheRowFollowsTheLevelsCounters) {
    EXPECT_EQ(Texts(), "0/1 0/1 0/1 ");
    EXPECT_EQ(row->roomCounterUIs[0]->type, &f->red);
    f->hub->GameMapRoomUnlockController->TryUnlockRoom(*f->hub->LevelMap->GetRoom({0, 1}));
    EXPECT_EQ(Texts(), "0/1 1/1+ 0/1 ");
    auto* first = row->roomCounterUIs[0].Get();
    f->hub->SetUpLevel(f->hub->LevelMap, true);
    f->Step();
    EXPECT_FALSE(row->roomCounterUIs[0] == first) << "rebuilt at every set-up";
    EXPECT_EQ(row->roomCounterUIs.size(), 3u);
}

TEST(CounterRows, ManyKindsGoInMoreRowsAndSmallerSoThatTheyFitTheirRoom) {
    struct Case {
        int count;
        engine::Vec2 area;
        int perRow;
        float scale;
    };
    // Elements 84 apart along a row and 38 between rows, in a room of 348 x 46 (four fit a row).
    for (const Case& c : std::vector<Case>{{3, {348, 46}, 3, 1},
                                           {4, {348, 46}, 4, 1},
                                           {5, {348, 46}, 5, 348 / (5 * 84.0f)},  // one smaller row
                                           {8, {348, 46}, 4, 46 / 76.0f},         // two rows beat one
                                           {13, {348, 46}, 7, 348 / (7 * 84.0f)},
                                           {13, {0, 0}, 13, 1},  // no room given: one row, full size
                                           {0, {348, 46}, 0, 1}}) {
        const game::CounterRows rows = game::FitCounterRows(c.count, {84, 38}, c.area, 2);
        EXPECT_EQ(rows.perRow, c.perRow) << c.count << " counters";
        EXPECT_NEAR(rows.scale, c.scale, 1e-5) << c.count << " counters";
    }
}

TEST_F(Counters, CountersThatDoNotFitOneRowWrapAndShrinkInsideTheirRoom) {
    engine::Rect room{};
    for (const auto& e : row->roomCounterUIs) room = e->GetComponent<engine::RectTransform>()->ScreenRect();
    const float fullHeight = room.height;
    row->area = {150, 80};  // two of the three fixture counters fit a row of 72-unit steps
    row->rowSpacing = 44;
    f->hub->SetUpLevel(f->hub->LevelMap, true);
    f->Step();
    ASSERT_EQ(row->roomCounterUIs.size(), 3u);
    auto screen = [&](int i) {
        return row->roomCounterUIs[static_cast<size_t>(i)]
            ->GetComponent<engine::RectTransform>()
            ->ScreenRect();
    };
    EXPECT_FLOAT_EQ(screen(0).y, screen(1).y) << "the first two share a row";
    EXPECT_LT(screen(0).x, screen(1).x);
    EXPECT_FLOAT_EQ(screen(2).x, screen(0).x) << "the third starts the next row";
    EXPECT_NE(screen(2).y, screen(0).y);
    EXPECT_LT(screen(0).height, fullHeight) << "two rows of 44 in 80 units: smaller";
}

TEST_F(Counters, HoveringOrTappingACounterShowsItsKindsDescriptionWhichOpensTheBook) {
    EXPECT_FALSE(RoomHelp().activeSelf());
    f->present->scripted->MouseMove(ScreenOfCounter(1));
    f->Step();
    ASSERT_TRUE(RoomHelp().activeSelf());
    EXPECT_EQ(RoomHelpName(), "Secret Room");
    EXPECT_EQ(f->Get<engine::Text>("Counters/RoomHelp/Window/Description")->text(), "Behind a wall");
    f->present->scripted->MouseMove({270, 480});
    f->Step();
    EXPECT_FALSE(RoomHelp().activeSelf());
    f->present->scripted->MouseMove(ScreenOfCounter(2));
    f->Step();
    EXPECT_FALSE(RoomHelp().activeSelf()) << "a kind without a description closes it";

    f->Tap(ScreenOfCounter(0), true);
    EXPECT_TRUE(RoomHelp().activeSelf());
    EXPECT_EQ(RoomHelpName(), "Red Room");
    f->present->scripted->MouseMove(Inside(RoomHelp()));
    f->Step();
    EXPECT_TRUE(RoomHelp().activeSelf()) << "the pointer went onto the popup";
    f->present->scripted->MouseMove({270, 480});
    f->Step();
    EXPECT_FALSE(RoomHelp().activeSelf()) << "and closes it when it leaves";
    f->Tap(ScreenOfCounter(0), true);
    f->Tap(Inside(RoomHelp()), true);
    EXPECT_EQ(f->Get<StandInBook>("Book")->opened, (std::vector<std::string>{"RedSecret"}));
    EXPECT_FALSE(RoomHelp().activeSelf());
    EXPECT_EQ(f->cursor->CurentTileMousePosition, Vec2Int::None()) << "HUD taps leave the board alone";
}

TEST_F(Counters, CyclingVisitsEveryCounterInTurnAndOpensTheCycledPage) {
    std::vector<std::string> hovered;
    row->onRoomCounterHover.Add([&](RoomCounterUIElement& e) { hovered.push_back(e.type->typeName); });
    for (int i = 0; i < 4; ++i) f->levelListener->OnRoomInfoCyclet.Invoke();
    // Each visit is heard twice: from the element and from the row.
    EXPECT_EQ(hovered, (std::vector<std::string>{"RedSecret", "RedSecret", "Secret", "Secret", "Boulder",
                                                 "Boulder", "RedSecret", "RedSecret"}));
    f->levelListener->OnRoomInfoOpen.Invoke();
    EXPECT_EQ(f->Get<StandInBook>("Book")->opened, (std::vector<std::string>{"RedSecret"}));
    f->hub->SetUpLevel(f->hub->LevelMap, true);
    EXPECT_EQ(row->cycleIndex, -1) << "a new level starts cycling again at the first counter";
}

TEST_F(Counters, TheRoomInformationNamesAKindAndCountsASecretKind) {
    game::RoomInfoUI& info = *f->Get<game::RoomInfoUI>("Counters/Info");
    const engine::Text& text = *f->Get<engine::Text>("Counters/Info");
    info.UpdateText(&f->start, -1, -1);
    EXPECT_EQ(text.text(), "Entrance");
    info.UpdateText(&f->secret, 1, 4);
    EXPECT_EQ(text.text(), "Secret Room 1/4");
    info.isHidden = true;
    info.UpdateText(&f->secret, 1, 4);
    EXPECT_EQ(text.text(), "Secret Room ?/?");
    info.UpdateText(nullptr, -1, -1);
    EXPECT_EQ(text.text(), "");
}

TEST_F(Counters, TheHelpPopupShowsAMessageUntilItIsClosedOrTheLevelEnds) {
    engine::GameObject& window = *f->Find("Counters/Help/Window");
    EXPECT_FALSE(window.activeSelf());
    game::LevelHelpWindowController::ShowMessage("Test_Help");
    EXPECT_TRUE(window.activeSelf());
    EXPECT_EQ(f->Get<engine::Text>("Counters/Help/Window/Text")->text(), "Dig next to a room");
    game::LevelHelpWindowController::ShowMessage("Test_Empty");
    EXPECT_FALSE(window.activeSelf()) << "an empty text closes it";
    game::LevelHelpWindowController::ShowMessage("Test_Help");
    game::LevelHelpWindowController::CloseMessage();
    EXPECT_FALSE(window.activeSelf());
    game::LevelHelpWindowController::ShowMessage("Test_Help");
    f->hub->FinishLevel();
    EXPECT_FALSE(window.activeSelf());
}

}  // namespace
}  // namespace presentation_tests
