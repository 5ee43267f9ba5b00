// The shipped tutorial and practice, played headless as a player would: every node of the tutorial from
// its intro to its end, with the book's lessons filling in; practice leaving only the practised kind to
// find, healing and replaying; and the level scene's counters opening the book at their kind's page.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/input/InputListener.h"
#include "game/map/LevelMap.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/map/Room.h"
#include "game/map/RoomType.h"
#include "game/presentation/book/RoomToBookPageTanslator.h"
#include "game/presentation/book/SecretRoomBookController.h"
#include "game/presentation/book/SecretRoomBookUI.h"
#include "game/presentation/dialogs/DialogWindowUI.h"
#include "game/presentation/dialogs/GameDialogController.h"
#include "game/presentation/hud/RoomCounterUIElement.h"
#include "game/presentation/hud/UnlockedRoomsCounterUIController.h"
#include "game/presentation/tutorial/graph/Remake_TutorialController.h"
#include "game/presentation/tutorial/graph/TutorialNode.h"
#include "game/presentation/tutorial/levels/MainPracticeController.h"
#include "game/presentation/tutorial/levels/MainTutorialController.h"
#include "game/presentation/windows/RoomHelpWindowController.h"
#include "game/run/items/Item.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/progression/GamePauseController.h"
#include "tests/game/run/ShippedRunFixture.h"

namespace presentation_tests {
namespace {

using Chapter = game::SecretRoomBookController::ChapterType;

// The tests drive the shipped scenes through the run fixture: finish a transition, read the
// dialog, do what the lesson asks, win the level. Much of this takes several frames, so they wait
// for a condition with RunUntil where a result does not come at once.
class ShippedTutorial : public ::testing::Test {
protected:
    template <class T>
    T& Get() const {
        // Searches anew on each call, so the result fits the scene that is loaded now. The result
        // is dereferenced unchecked: T has to exist in that scene.
        return *f.world->FindObjectOfType<T>(true);
    }
    // The node being played, by its object's name ("-" when none).
    std::string Node() const {
        const game::TutorialNode* node = Get<game::Remake_TutorialController>().CurentNode();
        return node ? node->gameObject().name : "-";
    }
    // Waits for a dialog, then taps through it; the dialog's name, or "" when none came.
    std::string ReadDialog() {
        game::GameDialogController& dialogs = Get<game::GameDialogController>();
        // A wait that runs out returns "", which makes a missing dialog fail the caller's name
        // check instead of hanging the test.
        if (!f.RunUntil([&] { return dialogs.IsRunning(); }, 10)) return "";
        const game::DialogData* dialog = dialogs.curentDialog;
        // The id is copied before the first tap, while this dialog is still the current one.
        const std::string name = dialog->id;
        // Stops as soon as another dialog or none is current, so a dialog that follows directly is
        // left for the next call. The limit of 40 taps ends the loop if the dialog does not react.
        for (int taps = 0; dialogs.curentDialog == dialog && taps < 40; ++taps) {
            dialogs.DialogWindowUI->InputListener->OnActivate.Invoke();
            f.driver->Step();
        }
        // Keeps the part after the last slash, so "a/T_Look" becomes "T_Look". Without a slash,
        // rfind gives npos, and npos + 1 wraps to 0, which keeps the whole id.
        return name.substr(name.rfind('/') + 1);
    }
    int TutorialPages() {
        return static_cast<int>(Get<game::SecretRoomBookController>().TryGetChapter(Chapter::tutorial)->pages.size());
    }
    engine::Transform& CameraTransform() const { return f.Hub().cam->gameObject().transform(); }
    // Presses and releases at the centre of the object's screen rectangle, so x = 100 with width
    // 40 gives 120. A step follows each, so the input sees two separate events. Unlike a direct
    // call of OnPointerClick, this also depends on the object being reachable on screen.
    void Click(engine::GameObject& o) {
        const engine::Rect r = o.GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Vec2 p{r.x + r.width / 2, r.y + r.height / 2};
        f.present->scripted->MouseMove(p);
        f.present->scripted->MouseDown(p);
        f.driver->Step();
        f.present->scripted->MouseUp(p);
        f.driver->Step();
    }

    run_tests::ShippedRunFixture f;
};

TEST_F(ShippedTutorial, EveryNodeIsPlayedFromTheIntroToTheEndOfTheTutorial) {
    f.Launch("Tutorial");
    ASSERT_TRUE(f.FinishTransition());
    EXPECT_EQ(TutorialPages(), 1) << "the first lesson";
    EXPECT_EQ(ReadDialog(), "T_Intro");
    EXPECT_EQ(Node(), "Node_0_3");
    // Looking around: drag the map a few cells each way.
    for (int step = 0; step < 12; ++step) {
        // Six steps of +0.6 and six of -0.6 bring the camera back to where it began, apart from
        // rounding. The lesson must therefore count the movement on the way, not the final
        // position.
        CameraTransform().localPosition.x += step < 6 ? 0.6f : -0.6f;
        f.driver->Step();
    }
    EXPECT_EQ(ReadDialog(), "T_Look");
    EXPECT_EQ(Node(), "Node_0_2");
    // Guards the order of the lesson: its dialog must wait until the player has zoomed out, which
    // the next line does by setting the camera's size.
    EXPECT_FALSE(Get<game::GameDialogController>().IsRunning()) << "the board as it starts is not zoomed out";
    f.Hub().cam->orthographicSize = 22;  // zoomed out
    EXPECT_EQ(ReadDialog(), "T_Zoom");
    EXPECT_EQ(TutorialPages(), 2);
    f.WinLevel();
    EXPECT_EQ(Node(), "Node_1_1");

    // Asserted because the following steps make no sense on a level that is still changing.
    ASSERT_TRUE(f.FinishTransition());
    EXPECT_EQ(ReadDialog(), "T_Counters");
    game::RoomCounterUIElement* counter = Get<game::UnlockedRoomsCounterUIController>().roomCounterUIs.at(0).Get();
    // Calls the click handler directly with an empty event. The node has to advance within the
    // call, as no step runs before the check.
    counter->OnPointerClick({});
    EXPECT_EQ(Node(), "Node_1_0");
    EXPECT_EQ(ReadDialog(), "T_Tips");
    f.WinLevel();

    // These three levels share one pattern, so they are played in a loop; the order of the names
    // is the order in which the levels must come.
    const char* levels[] = {"T_Secret", "T_Walls", "T_Neighbours"};
    for (const char* dialog : levels) {
        ASSERT_TRUE(f.FinishTransition());
        EXPECT_EQ(ReadDialog(), dialog);
        if (std::string(dialog) == "T_Secret") {
            // Both values are compared exactly, which works because 5 and 5.5 have exact float
            // representations.
            EXPECT_EQ(f.Hub().cam->orthographicSize, 5) << "the dialog focused the camera on a secret room";
            EXPECT_EQ(CameraTransform().localPosition.x, 5.5f);
        }
        f.WinLevel();
    }
    ASSERT_TRUE(f.FinishTransition());
    EXPECT_EQ(Node(), "Node_5_0");
    EXPECT_EQ(ReadDialog(), "T_Treasure");
    // Asserted first, since the offers are read and taken only from an open treasure window.
    ASSERT_TRUE(f.TreasureOpen());
    EXPECT_EQ(f.TreasureOffers().size(), 3u);
    for (game::Item* offer : f.TreasureOffers()) EXPECT_TRUE(offer->isUseItem) << "the lesson's tools";
    f.TakeTreasure(0);
    // The node changes some frames after the choice, so it is awaited here instead of being read
    // at once.
    EXPECT_TRUE(f.RunUntil([this] { return Node() == "Node_6_0"; })) << "the window closes";
    ASSERT_TRUE(f.FinishTransition());
    EXPECT_EQ(ReadDialog(), "T_Flags");
    f.WinLevel();
    EXPECT_EQ(Node(), "-") << "the last node is done: the guide is idle";
    EXPECT_EQ(TutorialPages(), 8);
    // Levels count from 0, so 6 is the seventh and last one, in line with Node_6_0 as its node.
    EXPECT_EQ(Get<game::MainTutorialController>().curentLevelID, 6);
    // The result is not asserted: after the last level, what matters is the action count checked
    // next.
    f.FinishTransition();
    EXPECT_GT(f.Progression().actionCount, 7) << "the victory step ran";
    EXPECT_FALSE(game::SaveLoadController::Instance->FullSaveData()->Find("GameSave"))
        << "the tutorial saves no run";
    const auto* registry = f.content.assets().Get<game::AchievementsController>("achievements/Registry");
    EXPECT_TRUE(registry->IsUnlocked(f.content.assets().Get<game::Achievment>("achievements/Tutorial")));
}

TEST_F(ShippedTutorial, PracticeLeavesOnlyThePractisedKindHealsAndReplaysAWonLevel) {
    f.Launch("Practice");
    game::MainPracticeController& practice = Get<game::MainPracticeController>();
    EXPECT_EQ(ReadDialog(), "P_Intro");
    // The practised kind's rooms, and whether every other secret room is uncovered.
    auto covered = [&](const game::RoomType* practised) {
        int count = 0;
        for (const auto& room : f.Hub().LevelMap->rooms) {
            if (!room->IsSecret()) continue;
            const bool uncovered = f.Hub().GameMapRoomUnlockController->IsUnlocked(room->position);
            if (room->type == practised) count += uncovered ? 0 : 1;
            else EXPECT_TRUE(uncovered) << room->type->typeName << " is left covered";
        }
        return count;
    };
    // Two different levels show that the hidden kind follows the level. The loop ends on 3, and
    // the rest of the test relies on that level being loaded.
    for (int level : {0, 3}) {
        practice.LoadLevel(level);
        // The board is drawn over several frames, so the rooms are examined when that has ended.
        // The next pass needs this wait too, because a load requested during drawing is ignored.
        ASSERT_TRUE(f.RunUntil([&] { return practice.renderEnded; }));
        const game::RoomType* practised = practice.typeToHide[level].Get();
        EXPECT_EQ(practice.savedId, level);
        EXPECT_GE(covered(practised), 1) << practised->typeName;
    }

    game::PlayerHPController& hearts = *game::Player::instance->playerHPController;
    // Taken before the miss, so the comparison does not depend on how many hearts the player has.
    const int full = hearts.GetWorkingHp();
    f.Dig(*f.Diggable(false));
    EXPECT_EQ(hearts.GetWorkingHp(), full) << "a miss is healed at once";

    // Kept just to notice that the hub holds another map; it is compared and not dereferenced once
    // the board may have been replaced.
    const game::LevelMap* won = f.Hub().LevelMap.get();
    while (std::optional<engine::Vec2Int> cell = f.Diggable(true)) f.Dig(*cell);
    ASSERT_TRUE(f.RunUntil([&] { return f.Hub().LevelMap.get() != won; })) << "a new board follows the win";
    EXPECT_FALSE(practice.renderEnded);
    practice.LoadLevel(5);  // while the new board is being drawn: ignored
    ASSERT_TRUE(f.RunUntil([&] { return practice.renderEnded; }));
    // Level 3 was the one won. A 5 here would mean that the request made during drawing had been
    // accepted.
    EXPECT_EQ(practice.savedId, 3) << "the won level's kind is played again";
    EXPECT_GE(covered(practice.typeToHide[3].Get()), 1);
}

TEST_F(ShippedTutorial, ACountersDescriptionOpensTheBookAtItsKindsPageAndPausesTheGame) {
    f.Launch();
    ASSERT_TRUE(f.FinishTransition());
    // An opening dialog may or may not be there: the wait ends when none is running or when one
    // has been read. Its result is ignored for that reason.
    f.RunUntil([&] { return !Get<game::GameDialogController>().IsRunning() || !ReadDialog().empty(); });
    // The counters may appear later than the scene, and taking the first one needs a list that is
    // not empty.
    ASSERT_TRUE(f.RunUntil([&] { return !Get<game::UnlockedRoomsCounterUIController>().roomCounterUIs.empty(); }));
    game::RoomCounterUIElement& counter = *Get<game::UnlockedRoomsCounterUIController>().roomCounterUIs.at(0);
    Click(counter.gameObject());
    game::RoomHelpWindowController& description = Get<game::RoomHelpWindowController>();
    ASSERT_TRUE(description.window->activeSelf());
    // The first click, on the counter, opened the description; this second one, on the description
    // itself, leads to the book.
    Click(*description.window);
    game::SecretRoomBookController& book = Get<game::SecretRoomBookController>();
    ASSERT_TRUE(book.IsOpen());
    EXPECT_EQ(book.curentChapterID, book.TryGetChapter(Chapter::rooms)->id);
    // The translator gives the page number for the counter's kind, and the page's name is compared
    // with the kind as well, so a wrong mapping cannot pass by agreeing with itself.
    EXPECT_EQ(book.curentPageID, book.translator->GetRoomPage(counter.type));
    EXPECT_EQ(book.Book->curentPage->name, counter.type->typeName) << "the kind's own page";
    EXPECT_TRUE(game::GamePauseController::isPaused);
    // Closing has to lift the pause that opening set, or the game would stay stopped behind a
    // closed book.
    Click(book.Book->closeButton->gameObject());
    EXPECT_FALSE(book.IsOpen());
    EXPECT_FALSE(game::GamePauseController::isPaused);
}

}  // namespace
}  // namespace presentation_tests
