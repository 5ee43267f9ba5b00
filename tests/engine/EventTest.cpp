// Events: order, changes during invocation, owners that are gone, and arguments by reference.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/Event.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"

namespace {

TEST(EventTest, ListenersRunInTheOrderTheyWereAdded) {
    engine::Event<int> e;
    std::vector<int> seen;
    // Each listener adds ten times its own number to the argument, so with 1 the values 1, 11, 21
    // and 31 reveal the calling order.
    for (int i = 0; i < 4; ++i) e.Add([&seen, i](int v) { seen.push_back(i * 10 + v); });
    e.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 11, 21, 31}));
}

TEST(EventTest, ListenersMayRemoveThemselvesAndAddOthersWhileItRuns) {
    engine::Event<> e;
    std::vector<std::string> seen;
    // Declared before Add because the listener captures it by reference and needs its own id,
    // which is known only once Add has returned.
    engine::ListenerId self = 0;
    self = e.Add([&] {
        seen.push_back("once");
        e.Remove(self);
        e.Add([&] { seen.push_back("added"); });
    });
    engine::ListenerId victim = 0;
    e.Add([&] {
        seen.push_back("remover");
        // Runs before the victim's turn in the same invocation, so the victim must be passed over
        // although it was present when the invocation began.
        e.Remove(victim);
    });
    victim = e.Add([&] { seen.push_back("victim"); });
    e.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"once", "remover"}));
    seen.clear();
    e.Invoke();
    // The listener added during the first call is heard only from the second one on, after those
    // already there.
    EXPECT_EQ(seen, (std::vector<std::string>{"remover", "added"}));
}

TEST(EventTest, ListenerOfADestroyedOwnerIsNeverCalled) {
    engine::Content content(".");
    engine::World world(content);
    engine::HeadlessDriver driver(world);
    engine::GameObject* owner = world.CreateObject("owner");
    engine::Event<> e;
    int calls = 0;
    e.Add(*owner, [&] { ++calls; });
    e.Invoke();
    world.Destroy(owner);
    // The step lets the world finish the destruction before the event is invoked again.
    driver.Step();
    e.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.Count(), 0u);
}

TEST(EventTest, ChangesToAReferenceArgumentReachLaterListenersAndTheCaller) {
    struct Args {
        int amount;
    };
    // The reference in the event's type is what lets the first listener lower 3 to 2 for the
    // second one and for the caller.
    engine::Event<Args&> e;
    std::vector<int> seen;
    e.Add([&](Args& a) {
        seen.push_back(a.amount);
        a.amount -= 1;
    });
    e.Add([&](Args& a) { seen.push_back(a.amount); });
    Args args{3};
    e.Invoke(args);
    EXPECT_EQ(seen, (std::vector<int>{3, 2}));
    EXPECT_EQ(args.amount, 2);
}

TEST(EventTest, ClearingDuringInvocationStopsTheRest) {
    engine::Event<> e;
    int later = 0;
    e.Add([&] { e.Clear(); });
    e.Add([&] { ++later; });
    e.Invoke();
    // The second call shows that the list stays empty, not just that the first was cut short.
    e.Invoke();
    EXPECT_EQ(later, 0);
}

}  // namespace
