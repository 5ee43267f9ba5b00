// The hearts: damage, healing and container changes as a table of cases; before-listeners that change or
// cancel a change; the low-heart test; the last heart lost going to the revive and then to death and the
// board hub's defeat; a paid revive that always gives a heart back; the run-save part.
#include <gtest/gtest.h>

#include <functional>

#include "game/foundation/runsave/GameLevelSaveLoadData.h"
#include "game/run/player/ReviveHandOff.h"
#include "tests/game/run/RunFixture.h"

namespace run_tests {
namespace {

using Args = game::PlayerHPController::HpEventArgs;

void SetHearts(RunFixture& f, const std::string& letters) {
    f.hearts->hpObjects.clear();
    for (char c : letters)
        f.hearts->hpObjects.push_back(
            f.hearts->rule->Of(static_cast<game::HpType>(std::string("reb").find(c))));
}

const game::HpObject* Kind(RunFixture& f, game::HpType type) {
    return f.hearts->rule->Of(type);
}

TEST(PlayerHPControllerTest, ChangesFollowTheRule) {
    RunFixture f;                 // three slots
    EXPECT_EQ(f.Hearts(), "rr");  // a fresh run starts with its red hearts
    using Op = std::function<void(RunFixture&, int)>;
    const Op damage = [](RunFixture& g, int n) {
        Args a(n, nullptr);
        g.hearts->RequestTakeDamage(a);
    };
    const Op container = [](RunFixture& g, int n) {
        Args a(n, nullptr);
        g.hearts->RequestAddContainer(a);
    };
    const Op emptyContainer = [](RunFixture& g, int n) {
        Args a(n, nullptr);
        g.hearts->RequestAddContainer_Empty(a);
    };
    const Op red = [](RunFixture& g, int n) {
        Args a(n, Kind(g, game::HpType::red), nullptr);
        g.hearts->RequestPickUpHeart(a);
    };
    const Op blue = [](RunFixture& g, int n) {
        Args a(n, Kind(g, game::HpType::blue), nullptr);
        g.hearts->RequestPickUpHeart(a);
    };
    const Op remove = [](RunFixture& g, int n) {
        Args a(n, nullptr);
        g.hearts->RemoveContainer(a);
    };
    const Op heal = [](RunFixture& g, int n) { g.hearts->HealRedHP(n); };
    const Op healFull = [](RunFixture& g, int) { g.hearts->HealToFullRedHP(); };
    const struct {
        const char* start;
        const Op* op;
        int amount;
        const char* after;
    } cases[] = {
        {"rrb", &damage, 1, "rr"},     {"rrb", &damage, 2, "re"},     {"rb", &damage, 0, "rb"},
        {"rrb", &container, 1, "rrr"}, {"rre", &container, 1, "rre"}, {"r", &emptyContainer, 1, "re"},
        {"re", &red, 1, "rr"},         {"rr", &red, 1, "rr"},         {"r", &blue, 2, "rbb"},
        {"rb", &blue, 3, "rbb"},       {"ree", &red, 3, "rrr"},       {"eb", &red, 2, "rb"},
        {"reb", &remove, 1, "rb"},     {"rb", &remove, 1, "b"},       {"ree", &heal, 1, "rre"},
        {"ree", &healFull, 0, "rrr"},
    };
    for (const auto& c : cases) {
        SetHearts(f, c.start);
        (*c.op)(f, c.amount);
        EXPECT_EQ(f.Hearts(), c.after) << c.start << " with " << c.amount;
    }
}

TEST(PlayerHPControllerTest, BeforeListenersDecideWhatIsApplied) {
    RunFixture f;
    SetHearts(f, "rrr");
    std::vector<std::pair<int, int>> after;  // (original, applied) seen after the change
    int changed = 0;
    f.hearts->afterTakeDamage.Add([&](Args& a) { after.push_back({a.originalChange, a.change}); });
    f.hearts->onAnyHpChanged.Add([&](Args&) { ++changed; });
    int newChange = 0;
    f.hearts->beforeTakeDamage.Add([&](Args& a) { a.change = newChange; });

    Args cancelled(1, nullptr);
    f.hearts->RequestTakeDamage(cancelled);  // lowered to 0: nothing happens and nothing is raised
    EXPECT_EQ(f.Hearts(), "rrr");
    EXPECT_TRUE(after.empty());
    EXPECT_EQ(changed, 0);

    newChange = 2;
    Args doubled(1, nullptr);
    f.hearts->RequestTakeDamage(doubled);
    EXPECT_EQ(f.Hearts(), "ree");
    EXPECT_EQ(after, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(changed, 1);

    // A pick-up with no room raises nothing.
    int picked = 0;
    f.hearts->beforePickUpHeart.Add([&](Args&) { ++picked; });
    SetHearts(f, "rrr");
    Args none(1, Kind(f, game::HpType::red), nullptr);
    f.hearts->RequestPickUpHeart(none);
    EXPECT_EQ(picked, 0);
}

TEST(PlayerHPControllerTest, TheLowTestFindsTheLastWorkingHeart) {
    RunFixture f;
    const struct {
        const char* hearts;
        bool low;
        int index;
    } cases[] = {{"re", true, 0}, {"eb", true, 1}, {"rr", false, -1}, {"e", false, -1}};
    for (const auto& c : cases) {
        SetHearts(f, c.hearts);
        int index = 7;
        EXPECT_EQ(f.hearts->CheckIfLow(index), c.low) << c.hearts;
        EXPECT_EQ(index, c.index) << c.hearts;
    }
}

// A revive window that answers at once.
class ReviveStandIn : public engine::Component, public game::IReviveWindow {
public:
    bool pay = true;
    int opened = 0;
    void OpenReviveWindow() override {
        ++opened;
        if (pay)
            game::ReviveHandOff::OnReviveActivated.Invoke();
        else
            game::ReviveHandOff::OnReviveDeclined.Invoke();
    }
};
ENGINE_COMPONENT(ReviveStandIn);

TEST(PlayerHPControllerTest, TheLastHeartGoesToTheReviveThenToDeath) {
    RunFixture f;
    f.SetUpLevel(f.Map({"sO."}));
    std::vector<std::string> order;
    f.hearts->beforeDeath.Add(
        [&](game::PlayerHPController::DeathEventArgs&) { order.push_back("before death"); });
    f.hearts->afterDeath.Add([&](game::PlayerHPController::DeathEventArgs&) { order.push_back("death"); });
    f.hub->onDefeat.Add([&] { order.push_back("defeat"); });

    // A paid revive gives a heart back: into an empty container, or with a container of its own.
    auto* window = f.world->CreateObject("Revive")->AddComponent<ReviveStandIn>();
    SetHearts(f, "re");
    Args hit(1, nullptr);
    f.hearts->RequestTakeDamage(hit);
    EXPECT_EQ(window->opened, 1);
    EXPECT_EQ(f.Hearts(), "re");
    SetHearts(f, "b");
    Args last(1, nullptr);
    f.hearts->RequestTakeDamage(last);
    EXPECT_EQ(f.Hearts(), "r");
    game::ReviveHandOff::OnReviveActivated.Invoke();  // no revive was offered: nothing comes back
    EXPECT_EQ(f.Hearts(), "r");
    EXPECT_TRUE(order.empty());

    // Declined (and, with no window at all, declined at once): death, and the level's defeat (the hub listens
    // to the death from its start, before this test).
    window->pay = false;
    Args again(1, nullptr);
    f.hearts->RequestTakeDamage(again);
    EXPECT_EQ(order, (std::vector<std::string>{"before death", "defeat", "death"}));
    f.world->Destroy(&window->gameObject());
    f.Step();
    order.clear();
    SetHearts(f, "r");
    auto* spared = &f.hearts->beforeDeath;
    spared->Add([](game::PlayerHPController::DeathEventArgs& a) { a.isDeadChanged = false; });
    Args spare(1, nullptr);
    f.hearts->RequestTakeDamage(spare);
    EXPECT_EQ(order, (std::vector<std::string>{"before death"}));  // a listener kept the player alive
}

// The hearts' run-save part, reachable from a test.
class HeartsProbe : public game::PlayerHPController {
public:
    using PlayerHPController::LoadAwake;
    using PlayerHPController::OnMidLevelSaveChangeReauest;
    using PlayerHPController::SaveDataRequest;
};
ENGINE_COMPONENT(HeartsProbe);

TEST(PlayerHPControllerTest, TheSavedPartRestoresAndOnlyEverGoesDown) {
    RunFixture f;
    engine::GameObject* object = f.world->CreateObject("Probe");
    auto* rule = object->AddComponent<game::HpControllerRule>();
    rule->red = f.hearts->rule->red;
    rule->empty = f.hearts->rule->empty;
    rule->blue = f.hearts->rule->blue;
    auto* probe = object->AddComponent<HeartsProbe>();
    auto saved = std::make_shared<game::HpSaveData>();
    saved->hpTypes = {0, 1, 2, 7};  // a type outside the three is skipped
    int events = 0;
    probe->onAnyHpChanged.Add([&](Args&) { ++events; });
    probe->LoadAwake(saved);
    EXPECT_EQ(probe->SaveDataRequest()->hpTypes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(events, 0);

    game::GameLevelSaveLoadData run;
    auto part = std::make_shared<game::HpSaveData>();
    part->hpTypes = {0, 0, 1};
    run.SetData("HpSaveData", part);
    probe->OnMidLevelSaveChangeReauest(run);  // two hearts live, two saved: the part stays
    std::shared_ptr<game::HpSaveData> now;
    ASSERT_TRUE(run.TryGetData("HpSaveData", now));
    EXPECT_EQ(now, part);
    Args hit(1, nullptr);
    probe->TakeDamage(hit);
    probe->OnMidLevelSaveChangeReauest(run);
    ASSERT_TRUE(run.TryGetData("HpSaveData", now));
    EXPECT_EQ(now->hpTypes, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace run_tests
