// The in-game book: page and chapter moves at both ends, the buttons shown, the pause while it is open, the
// UI actions only while it is shown, and a room kind's page (the first page for a kind without one).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/ui/CanvasGroup.h"
#include "game/map/RoomType.h"
#include "game/presentation/book/SecretRoomBookController.h"
#include "game/presentation/book/SecretRoomBookUI.h"
#include "game/run/progression/GamePauseController.h"
#include "tests/game/presentation/PresentationWorld.h"

namespace presentation_tests {
namespace {

using Chapter = game::SecretRoomBookController::ChapterType;

std::string Page(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "SecretBookPage"}]})";
}

const char* kAssets = R"([
  {"type": "InputActionMap", "id": "input/Actions", "actions": [
    {"name": "UICancel", "keys": ["Escape"]}, {"name": "Next_Page", "keys": ["RightArrow"]},
    {"name": "Prev_Page", "keys": ["LeftArrow"]}, {"name": "Next_Chapter", "keys": ["DownArrow"]},
    {"name": "Prev_Chapter", "keys": ["UpArrow"]}]},
  {"type": "RoomType", "id": "rooms/Secret", "typeId": 12, "typeName": "Secret", "isSecretRoom": true},
  {"type": "RoomType", "id": "rooms/Red", "typeId": 16, "typeName": "RedSecret", "isSecretRoom": true},
  {"type": "RoomToBookPageTanslator", "id": "test/Pages", "holders": [{"RoomType": "rooms/Secret", "pageId": 2}]}])";

const char* kScene = R"({"objects": [
  {"name": "Pause", "components": [{"type": "GamePauseController"}]},
  {"name": "MenuActions", "components": [{"type": "UI_InputReader"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Hud", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
    {"name": "Book", "active": false, "components": [{"type": "RectTransform"},
        {"type": "InputListener", "ListenerName": "Book", "InputGroup": 60},
        {"type": "SecretRoomBookUI", "nextButton": "Canvas/Book/Next", "prevButton": "Canvas/Book/Prev",
         "closeButton": "Canvas/Book/Close", "pageHolder": "Canvas/Book/Pages", "hideOnOpen": ["Canvas/Hud"]}],
     "children": [{"name": "Pages", "components": [{"type": "RectTransform"}]},
       {"name": "Next", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
       {"name": "Prev", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
       {"name": "Close", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]}]},
  {"name": "Controller", "components": [{"type": "SecretRoomBookController", "translator": "test/Pages",
    "chapters": [{"type": "rooms", "pages": ["test/R0", "test/R1", "test/R2"]},
                 {"type": "options", "pages": ["test/O0"]},
                 {"type": "tutorial", "pages": []},
                 {"type": "collection", "pages": ["test/C0", "test/C1"]}]}]}]})";

class Book : public ::testing::Test {
protected:
    Book()
        : game({{"assets/test.json", kAssets},
                {"templates/test/R0.json", Page("R0")},
                {"templates/test/R1.json", Page("R1")},
                {"templates/test/R2.json", Page("R2")},
                {"templates/test/O0.json", Page("O0")},
                {"templates/test/C0.json", Page("C0")},
                {"templates/test/C1.json", Page("C1")}}) {
        game.Scene("BookScene", kScene);
        game.Load("BookScene");
        game.Frames(1);
        book = game::SecretRoomBookController::Instance;
        book->BookOpen.Add([this] { ++opened; });
        book->NextPage.Add([this] { ++nextPages; });
    }

    // The page shown, its chapter's index, and the page buttons shown ("<" and ">"), e.g. "R1 0 <>".
    std::string Shown() {
        if (!book->IsOpen()) return "closed";
        const engine::GameObject* page = book->Book->curentPage.Get();
        std::string s = (page ? page->name : "-") + " " + std::to_string(book->curentChapterID) + " ";
        if (book->Book->prevButton->gameObject().activeSelf()) s += "<";
        if (book->Book->nextButton->gameObject().activeSelf()) s += ">";
        return s;
    }
    void Press(engine::Key key) {
        game.present->scripted->KeyDown(key);
        game.Frames(1);
        game.present->scripted->KeyUp(key);
        game.Frames(1);
    }
    const game::RoomType* Kind(const std::string& id) {
        return game.content->assets().Get<game::RoomType>(id);
    }

    PresentationWorld game;
    game::SecretRoomBookController* book = nullptr;
    int opened = 0, nextPages = 0;
};

TEST_F(Book, PagesAndChaptersMoveWithTheActionsAndStopAtBothEnds) {
    using engine::Key;
    book->OpenBook();
    EXPECT_EQ(opened, 1) << "opening with no chapter named opens the first one, once";
    struct Step {
        Key key;
        const char* shown;
    } steps[] = {
        {Key::LeftArrow, "R0 0 >"},  {Key::RightArrow, "R1 0 <>"}, {Key::RightArrow, "R2 0 <"},
        {Key::RightArrow, "R2 0 <"}, {Key::UpArrow, "R2 0 <"},     {Key::DownArrow, "O0 1 "},
        {Key::DownArrow, "- 2 "},    {Key::DownArrow, "C0 3 >"},   {Key::RightArrow, "C1 3 <"},
        {Key::DownArrow, "C1 3 <"},  {Key::UpArrow, "- 2 "},       {Key::Escape, "closed"},
    };
    for (const Step& step : steps) {
        Press(step.key);
        EXPECT_EQ(Shown(), step.shown) << "after key " << static_cast<int>(step.key);
    }
    EXPECT_EQ(nextPages, 3) << "a move past the last page raises nothing";
    EXPECT_EQ(game.world->FindObjectsOfType<game::SecretBookPage>(true).size(), 0u) << "the last page is gone";
}

TEST_F(Book, TheButtonsMoveThePagesAndTheActionsDoNothingWhileTheBookIsClosed) {
    for (engine::Key key : {engine::Key::RightArrow, engine::Key::DownArrow, engine::Key::Escape}) Press(key);
    EXPECT_EQ(Shown(), "closed");
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(book->curentChapterID, 0);

    book->OpenBook(Chapter::collection);
    game.Frames(1);
    book->Book->nextButton->onClick.Invoke();
    EXPECT_EQ(Shown(), "C1 3 <");
    book->Book->closeButton->onClick.Invoke();
    EXPECT_EQ(Shown(), "closed");
    EXPECT_FALSE(book->TryOpenPage(Chapter::menu, 0)) << "no chapter of that type";
}

TEST_F(Book, TheGameIsPausedWhileTheBookIsOpenAndTheHudHidden) {
    auto* hud = game.Find("Canvas/Hud")->GetComponent<engine::CanvasGroup>();
    book->OpenBook(Chapter::options);
    book->OpenBook(Chapter::rooms);  // a second open while open pauses once
    EXPECT_EQ(game.world->time().timeScale, 0);
    game.Frames(1);
    EXPECT_EQ(hud->alpha, 0);
    const double before = game.world->time().time;
    game.Frames(10);
    EXPECT_EQ(game.world->time().time, before) << "game time stands";
    book->CloseBook();
    EXPECT_EQ(game.world->time().timeScale, 1);
    EXPECT_EQ(hud->alpha, 1);
    EXPECT_FALSE(game::GamePauseController::isPaused);
}

TEST_F(Book, ARoomKindOpensItsPageAndAKindWithoutOneTheRoomsChaptersFirst) {
    book->OpenBook(Chapter::collection);
    book->OpenRoomPage(Kind("rooms/Secret"));
    EXPECT_EQ(Shown(), "R2 0 <");
    book->OpenRoomPage(Kind("rooms/Red"));
    EXPECT_EQ(Shown(), "R0 0 >");
    EXPECT_FALSE(book->TryOpenPage(5));
    EXPECT_EQ(Shown(), "R0 0 >") << "a page out of range leaves the page shown";
}

}  // namespace
}  // namespace presentation_tests
