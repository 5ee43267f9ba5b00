// The challenge tiles of the shipped menu that lead to the preparation screen (the challenge list's "With
// preparation" route): each tile's state, what a tap on a locked or an unlocked tile shows, and the start
// control that names the challenge in the run-start agent and goes on to the preparation screen and the run.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/meta/runstart/RunStartDataAgent.h"
#include "game/presentation/menu/ChallengesWindowElement.h"
#include "game/presentation/preparation/PreperationWindowController.h"
#include "game/presentation/ui/TouchSelectButton.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "game/run/challenges/ChallengeRunDescriptionHolder.h"
#include "game/run/progression/GameProgressionController.h"
#include "tests/game/presentation/menu/MenuFixture.h"

namespace presentation_tests {
namespace {

// Works the tiles screen with real clicks and checks both what the tiles show and what a start
// leaves in the run-start agent. Profile() writes locked and completed state into the registry
// asset, and OpenTiles() then goes through the challenge list to the tiles, so a test sets up the
// registry before it opens the screen. Tiles are looked up by scene path from the challenge's
// Name. The first test covers selection and its limits; the second follows one challenge from tile
// to agent, preparation screen and running level.
class ChallengesWindowTest : public testing::Test {
protected:
    ChallengesWindowTest() { f.Launch(); }

    game::ChallengeRunController& Registry() const {
        return *f.content.assets().Get<game::ChallengeRunController>("challenges/Registry");
    }
    // Only what the profile has unlocked: every challenge but `locked`, and `done` completed.
    void Profile(game::ChallengeRunData* locked, game::ChallengeRunData* done) const {
        game::ChallengeRunController& registry = Registry();
        // Emptied before unlocking, since a challenge still listed here could count as unlocked
        // even though the loop below skips it.
        registry.DEBUG_ALWAYS_UNLOCKED.clear();
        for (const auto& challenge : registry.allChalanges)
            if (challenge.Get() != locked) registry.UnlockChallenge(challenge.Get());
        // This single entry is the "1" in the "1/<size>" counter that the first test expects.
        registry.completedChallenges.push_back(done);
    }
    // Has to be called from the main screen, because the first click aims at a button there and
    // the second at a button of the list it opens.
    void OpenTiles() {
        f.Click("Menu/Main/Buttons/Challenges");
        f.Click("Menu/Challenges/Prepare");
        f.Frames(1);
    }
    // A tile's object carries the challenge's Name, not its displayed title: "AgainstTheClock"
    // gives "Menu/ChallengesWindow/Tiles/AgainstTheClock", while the player reads "Against the
    // Clock".
    static std::string PathOf(const std::string& challenge) { return "Menu/ChallengesWindow/Tiles/" + challenge; }
    game::ChallengesWindowElement& Tile(const std::string& challenge) const {
        return *f.Find(PathOf(challenge))->GetComponent<game::ChallengesWindowElement>();
    }
    // Reads the object's own flag only; an inactive parent does not change the answer.
    static bool Shown(const engine::Component* part) { return part->gameObject().activeSelf(); }

    MenuFixture f;
};

TEST_F(ChallengesWindowTest, EachTileShowsItsChallengesStateAndOnlyAnUnlockedSelectedOneOffersItsStart) {
    game::ChallengeRunController& registry = Registry();
    // Entries 0, 1 and 2 serve below as the completed, the merely unlocked and the locked
    // challenge.
    ASSERT_GE(registry.allChalanges.size(), 4u);
    game::ChallengeRunData* done = registry.allChalanges[0].Get();
    game::ChallengeRunData* locked = registry.allChalanges[2].Get();
    Profile(locked, done);
    OpenTiles();
    ASSERT_EQ(f.Screen(), "ChallengesWindow");

    // One tile a challenge of the registry, in its order, each with its own state.
    const engine::GameObject* tiles = f.Find("Menu/ChallengesWindow/Tiles");
    ASSERT_EQ(tiles->children().size(), registry.allChalanges.size());
    for (size_t i = 0; i < registry.allChalanges.size(); ++i) {
        game::ChallengeRunData* challenge = registry.allChalanges[i].Get();
        const auto& tile = Tile(challenge->Name);
        // Compares addresses, so the tile found by name must also be the child at the same index;
        // this is what checks the order.
        EXPECT_EQ(tiles->children()[i].get(), &tile.gameObject()) << challenge->Name;
        EXPECT_EQ(tile.IsCompleted(), challenge == done) << challenge->Name;
        EXPECT_EQ(tile.IsUnlocked(), challenge != locked) << challenge->Name;
        EXPECT_EQ(tile.checkmark->activeSelf(), challenge == done) << challenge->Name;
        EXPECT_EQ(tile.locked->activeSelf(), challenge == locked) << challenge->Name;
        // Nothing is selected when the screen opens, so the check fails if either the description
        // or the start control is visible on a tile, whatever its state.
        EXPECT_FALSE(Shown(tile.descriptionText.Get()) || Shown(tile.startButton.Get())) << challenge->Name;
    }
    EXPECT_EQ(Tile("Blind").nameText->text(), "Blind");
    EXPECT_EQ(f.Find("Menu/ChallengesWindow/Counter")->GetComponent<engine::Text>()->text(),
              "1/" + std::to_string(registry.allChalanges.size()));

    // An unlocked tile shows its description and its start until another tile is tapped; a locked tile
    // takes the tap and shows nothing.
    auto& open = Tile(done->Name);
    auto& other = Tile(registry.allChalanges[1]->Name);
    auto& closed = Tile(locked->Name);
    const engine::Text& description = *open.descriptionText;
    // The later checks read one `description` reference whichever tile is selected, which works
    // only because the tiles point at the same text object.
    ASSERT_EQ(&description, other.descriptionText.Get()) << "the screen's description line is shared";
    const auto& descriptions = *f.content.assets().Get<game::ChallengeRunDescriptionHolder>("challenges/Descriptions");
    // Builds the expected text from the challenge's localization id, so the checks hold whatever
    // the wording in the string tables.
    auto descriptionOf = [&descriptions](const game::ChallengeRunData* c) {
        return game::MainLocalizationController::GetString(descriptions.GetLocalizationId(c));
    };
    f.Click(PathOf(done->Name));
    EXPECT_TRUE(Shown(open.startButton.Get()));
    ASSERT_TRUE(Shown(&description));
    EXPECT_EQ(description.text(), descriptionOf(done));
    // Moves the selection from one unlocked tile to another: the old start control goes, while the
    // shared description stays visible and changes its text.
    f.Click(PathOf(other.challenge->Name));
    EXPECT_FALSE(Shown(open.startButton.Get()));
    EXPECT_TRUE(Shown(other.startButton.Get()) && Shown(&description));
    EXPECT_EQ(description.text(), descriptionOf(other.challenge.Get()));
    f.Click(PathOf(locked->Name));
    // The locked tile does become the touch selection. That takes the selection from the previous
    // tile, so its description and start control disappear although the locked one shows nothing
    // in their place.
    EXPECT_EQ(game::TouchSelectButton::TouchSelected.Get(), closed.touchButton.Get());
    EXPECT_FALSE(Shown(&description) || Shown(other.startButton.Get()) || Shown(closed.startButton.Get()));
    // Selects another unlocked tile again, so that `open` is unselected for the direct call below.
    f.Click(PathOf(other.challenge->Name));

    // Only the selected tile starts: the others leave the agent and the screen as they are.
    game::RunStartDataAgent& agent = *game::RunStartDataAgent::Instance;
    // Called directly because an unselected tile's start control is hidden and cannot be clicked.
    // This tile is unlocked, so only the missing selection can hold the start back.
    open.OnClick();
    EXPECT_EQ(agent.challenge.Get(), nullptr);
    f.Frames(1);
    EXPECT_EQ(f.Screen(), "ChallengesWindow");
    f.Press(engine::Key::Escape);
    EXPECT_EQ(f.Screen(), "Challenges") << "back to the challenge list";
}

TEST_F(ChallengesWindowTest, AStartedTileNamesItsChallengeOverAPreparedWeeklyRunAndThePreparationScreenStartsIt) {
    game::ChallengeRunData* clock = Registry().GetChallengeByName("AgainstTheClock");
    ASSERT_NE(clock, nullptr);
    // With no campaign of its own, the challenge must leave the agent's campaign alone; that is
    // why Easy_C is expected further down.
    ASSERT_EQ(clock->Compain.Get(), nullptr) << "the case of a challenge on the campaign the agent names";
    Registry().UnlockChallenge(clock);
    game::RunStartDataAgent& agent = *game::RunStartDataAgent::Instance;
    auto* easy = f.content.assets().Get<game::CompainLevelsData_SO>("campaigns/Easy_C");
    // Gives the agent values that the start must treat differently: the weekly type has to become
    // normal, the empty challenge has to become `clock`, and the campaign has to stay.
    agent.SetUp(game::RunStartDataAgent::RunType::weekly, easy, nullptr);  // a weekly start was prepared
    OpenTiles();

    const std::string tile = PathOf("AgainstTheClock");
    // The first tap selects the tile and brings up its start control; only then is there something
    // for the second click to hit.
    f.Click(tile);
    f.Click(tile + "/Start");
    f.Frames(1);
    ASSERT_EQ(f.Screen(), "Preperation");
    EXPECT_EQ(agent.runType, game::RunStartDataAgent::RunType::normal);
    EXPECT_EQ(agent.challenge.Get(), clock);
    EXPECT_EQ(agent.campaign.Get(), easy);
    const auto* window = f.Find("Menu/Preperation/Window")->GetComponent<game::PreperationWindowController>();
    EXPECT_EQ(window->chalengeName->text(), "Prepare: Against the Clock");

    f.Press(engine::Key::Escape);
    ASSERT_EQ(f.Screen(), "ChallengesWindow") << "the preparation screen's back leads to the tiles";
    EXPECT_FALSE(Shown(Tile("AgainstTheClock").startButton.Get())) << "the tile let its selection go when hidden";
    // The selection was lost when the screen was hidden, so the tile needs a new tap before its
    // start can be pressed.
    f.Click(tile);
    f.Click(tile + "/Start");
    f.Frames(1);
    ASSERT_EQ(f.Screen(), "Preperation");
    f.Click("Menu/Preperation/Window/Panel/Start");
    // Waits for both the scene name and the progression instance, because the checks after it read
    // the instance.
    ASSERT_TRUE(f.driver->RunUntil(
        [this] { return f.SceneName() == "Level" && game::GameProgressionController::Instance; }, 30));
    f.Frames(2);
    const auto* progression = game::GameProgressionController::Instance;
    ASSERT_TRUE(progression && progression->Campaign());
    // Easy_C was named only in the SetUp() call above, so finding it here shows that it passed
    // through the tile and the preparation screen into the run.
    EXPECT_EQ(progression->Campaign()->CampaignName, "Easy_C");
    EXPECT_EQ(Registry().CurentChallenge, clock);
}

}  // namespace
}  // namespace presentation_tests
