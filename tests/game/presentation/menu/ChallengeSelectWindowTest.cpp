// The challenge list among the shipped menu's progress windows, opened from the progress window: every
// challenge of the registry a page at a time with its completed mark and lock, the completed count, and a
// slot that starts its challenge.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/presentation/menu/StartChallengeButton.h"
#include "game/presentation/progress/ChallengeSelectWindow.h"
#include "game/presentation/progress/ProgressWindow.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "game/run/progression/GameProgressionController.h"
#include "tests/game/presentation/menu/MenuFixture.h"

namespace presentation_tests {
namespace {

// Opens the challenge list the way a player does, through the menu's progress window, and compares
// what it shows with the registry behind it. The test first puts the registry into a known state,
// with one challenge completed, one merely unlocked and the rest locked, because the list is read
// after that. It then pages to the end, closes and reopens the window, and finally clicks a slot
// and waits for the run to start. The helpers read texts and count visible slots below this path.
constexpr const char* kWindow = "MetaPopups/ChallengeSelectWindow";

std::string TextOf(const MenuFixture& f, const std::string& path) {
    return f.Find(std::string(kWindow) + "/" + path)->GetComponent<engine::Text>()->text();
}

// A slot without a challenge is deactivated rather than removed, so the size of itemHolders is the
// page size and the active ones are what the page really holds.
int ShownSlots(const game::ChallengeSelectWindow& window) {
    int shown = 0;
    for (const auto& slot : window.itemHolders) shown += slot->gameObject().activeSelf();
    return shown;
}

TEST(ChallengeSelectWindowTest, TheProgressWindowListsEveryChallengeAPageAtATimeWithItsStateAndASlotStartsIt) {
    MenuFixture f;
    f.Launch();
    auto& registry = *f.content.assets().Get<game::ChallengeRunController>("challenges/Registry");
    // Challenges listed here would count as unlocked whatever the test sets, and the lock check
    // below expects just two open ones.
    registry.DEBUG_ALWAYS_UNLOCKED.clear();
    game::ChallengeRunData* done = registry.allChalanges[0].Get();
    game::ChallengeRunData* open = registry.allChalanges[1].Get();
    registry.UnlockChallenge(done);
    registry.UnlockChallenge(open);
    // Marks the first challenge as completed directly in the registry, without playing a run. The
    // second stays unlocked but not completed.
    registry.completedChallenges.push_back(done);

    f.Click("Menu/Main/Buttons/Progress");
    f.Click("Menu/Progress/Panel/Challenges");
    engine::GameObject* shown = f.Find(kWindow);
    ASSERT_TRUE(shown && shown->activeSelf());
    auto& window = *shown->GetComponent<game::ChallengeSelectWindow>();
    const int slots = static_cast<int>(window.itemHolders.size());
    const int all = static_cast<int>(registry.allChalanges.size());
    // The page texts "1/2" and "2/2" below hold only for more than one and at most two pages of
    // challenges. These two checks stop the test with a clear reason when the shipped list
    // outgrows that.
    ASSERT_GT(all, slots) << "the shipped list takes two pages";
    ASSERT_LE(all, 2 * slots);

    ASSERT_EQ(static_cast<int>(window.items.size()), all);
    // Completed challenges against the whole list, not against the current page.
    EXPECT_EQ(TextOf(f, "Panel/Count"), "1/" + std::to_string(all));
    EXPECT_EQ(TextOf(f, "Panel/Pages/Count"), "1/2");
    EXPECT_FALSE(window.PreviousPage->interactable);
    EXPECT_TRUE(window.NextPage->interactable);
    EXPECT_EQ(ShownSlots(window), slots);
    for (int i = 0; i < slots; ++i) {
        const auto& slot = *window.itemHolders[static_cast<size_t>(i)];
        game::ChallengeRunData* challenge = registry.allChalanges[static_cast<size_t>(i)].Get();
        EXPECT_EQ(slot.ChallengeRunData.Get(), challenge) << i;
        // The mark follows completion alone: the second challenge is unlocked and still has none.
        EXPECT_EQ(slot.Cross->activeSelf(), challenge == done) << challenge->Name;
        // A completed challenge stays playable, so two buttons are enabled and the others on the
        // page are not.
        EXPECT_EQ(slot.Button->interactable, challenge == done || challenge == open) << challenge->Name;
    }

    // The last page: the rest of the list, the spare slots hidden; past the end it stays there.
    for (int press = 0; press < 2; ++press) f.Click(std::string(kWindow) + "/Panel/Pages/Next");
    EXPECT_EQ(TextOf(f, "Panel/Pages/Count"), "2/2");
    // With 6 slots and 10 challenges, for example, this page would show 4 and hide 2.
    EXPECT_EQ(ShownSlots(window), all - slots);
    // The first slot now carries on where the first page stopped, at index slots.
    EXPECT_EQ(window.itemHolders[0]->ChallengeRunData.Get(), registry.allChalanges[static_cast<size_t>(slots)].Get());
    EXPECT_FALSE(window.NextPage->interactable);
    EXPECT_TRUE(window.PreviousPage->interactable);

    // Each opening starts at the first page.
    window.GetComponent<game::ProgressWindow>()->Close();
    f.Click("Menu/Progress/Panel/Challenges");
    // The window was closed on page 2, so this shows that opening resets the page.
    EXPECT_EQ(TextOf(f, "Panel/Pages/Count"), "1/2");
    EXPECT_EQ(ShownSlots(window), slots);

    // An unlocked slot starts its challenge.
    f.Click(std::string(kWindow) + "/Panel/Slots/Slot1");
    // Starting a run takes many frames, so the driver runs until the level scene and its
    // progression controller both exist, with 30 as the limit.
    ASSERT_TRUE(f.driver->RunUntil(
        [&f] { return f.SceneName() == "Level" && game::GameProgressionController::Instance; }, 30))
        << "the slot's run never reached its level";
    // Slot1 is the second slot, counted from 0, and so holds the challenge that was unlocked but
    // not completed.
    EXPECT_EQ(registry.CurentChallenge, open);
}

}  // namespace
}  // namespace presentation_tests
