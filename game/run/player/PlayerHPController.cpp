// The hearts: requests, direct changes, queries, the revive outcome and the run-save part.
#include "game/run/player/PlayerHPController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/run/player/ReviveHandOff.h"

namespace game {

namespace {
// Hearts that are not empty containers.
int EffectiveHearts(const std::vector<int>& types) {
    // The types come as the numbers the save stores, so live and saved lists can be compared
    // alike: {0, 0, 1, 2} counts 3, since 1 is an empty container.
    int n = 0;
    for (int t : types)
        if (t != static_cast<int>(HpType::empty)) ++n;
    return n;
}
}  // namespace

void PlayerHPController::Read(engine::FieldReader& r) {
    r.Field("maxHpSlotsCount", maxHpSlotsCount);
    r.Field("startHp", startHp);
    r.Required("redHelath", redHelath);
    r.Field("rule", rule);
}

void PlayerHPController::Awake() {
    // The rule must be found before the saved part is loaded, because LoadAwake leaves the list
    // empty without one.
    if (!rule) rule = GetComponent<HpControllerRule>();
    LoadSavedPart();
    if (!isLoadSuccess) {
        // A fresh run gets its hearts as a direct change of startHp containers, so no
        // before-listener can alter the starting amount.
        HpEventArgs args(startHp, nullptr);
        AddContainer(args);
    }
}

void PlayerHPController::Start() {
    // These events are shared by the whole program, so both handlers first check that this player
    // is the one waiting for an answer.
    ReviveHandOff::OnReviveActivated.Add(*this, [this] { OnReviveActivated(); });
    ReviveHandOff::OnReviveDeclined.Add(*this, [this] { OnReviveDeclined(); });
}

// --- requests ---

void PlayerHPController::RequestTakeDamage(HpEventArgs& args) {
    // The same args object goes on to the change, so a listener that lowers `change` from 2 to 1
    // halves the damage, and one that sets it to 0 cancels it together with the after-events.
    beforeTakeDamage.Invoke(args);
    TakeDamage(args);
}

void PlayerHPController::RequestPickUpHeart(HpEventArgs& args) {
    // The test comes before the event, so a heart that cannot be taken raises nothing at all.
    if (!CanPickUpHeart(args.HpObject)) return;
    beforePickUpHeart.Invoke(args);
    PickUpHeart(args);
}

void PlayerHPController::RequestAddContainer(HpEventArgs& args) {
    beforeCntainerAdd.Invoke(args);
    AddContainer(args);
}

void PlayerHPController::RequestAddContainer_Empty(HpEventArgs& args) {
    beforeCntainerAdd.Invoke(args);
    AddContainers(args, true);
}

void PlayerHPController::RequestDeath(DeathEventArgs& args) {
    beforeDeath.Invoke(args);
    // A cleared isDeadChanged stops here: afterDeath is not raised, and the listener that cleared
    // it has to leave the player with hearts if play is to go on.
    if (args.isDeadChanged) Die(args);
}

// --- direct changes ---

void PlayerHPController::TakeDamage(HpEventArgs& args) {
    if (args.change <= 0 || !rule) return;
    Rule().OnTakeDamage(hpObjects, args.change);
    afterTakeDamage.Invoke(args);
    onAnyHpChanged.Invoke(args);
    // The list is tested after the events, so a listener that gives a heart back there also
    // prevents the offer.
    if (HpControllerRule::IsDead(hpObjects)) {
        // The flag is set before the offer goes out, because an answer that arrives while it is
        // down is ignored.
        reviveOffered_ = true;
        ReviveHandOff::Offer(world());
    }
}

void PlayerHPController::PickUpHeart(HpEventArgs& args) {
    if (!rule) return;
    // Each heart is tested on its own: a pick-up of several stops when the list has no room left.
    for (int i = 0; i < args.change && CanPickUpHeart(args.HpObject); ++i)
        Rule().OnPickUpHeart(hpObjects, args.HpObject, maxHpSlotsCount);
    // Both events follow even when no heart fitted, and `change` still holds the amount asked for,
    // not the number taken.
    afterPickUpHeart.Invoke(args);
    onAnyHpChanged.Invoke(args);
}

void PlayerHPController::AddContainer(HpEventArgs& args) {
    AddContainers(args, false);
}

void PlayerHPController::AddContainers(HpEventArgs& args, bool empty) {
    if (!rule) return;
    // The slot limit goes to the rule with each single container, so a change of several needs no
    // check of its own here.
    for (int i = 0; i < args.change; ++i) {
        if (empty)
            Rule().OnAddContainer_Empty(hpObjects, maxHpSlotsCount);
        else
            Rule().OnAddContainer(hpObjects, maxHpSlotsCount);
    }
    afterCntainerAdd.Invoke(args);
    onAnyHpChanged.Invoke(args);
}

void PlayerHPController::RemoveContainer(HpEventArgs& args) {
    if (!rule) return;
    for (int i = 0; i < args.change; ++i) Rule().OnRemoveContainer(hpObjects);
    onAnyHpChanged.Invoke(args);
}

void PlayerHPController::SetStartHP(int red) {
    // The old list is thrown away whole, blue hearts and empty containers included, before the new
    // containers are added.
    hpObjects.clear();
    if (rule)
        for (int i = 0; i < red; ++i) Rule().OnAddContainer(hpObjects, maxHpSlotsCount);
    HpEventArgs args(red, nullptr);
    onAnyHpChanged.Invoke(args);
}

void PlayerHPController::HealRedHP(int count) {
    // Each heart is a request of its own with an amount of 1, so item effects see and may change
    // every one; healing 3 with room for 2 makes two requests.
    for (int i = 0; i < count && CanPickUpHeart(redHelath.Get()); ++i) {
        HpEventArgs args(1, redHelath.Get(), nullptr);
        RequestPickUpHeart(args);
    }
}

void PlayerHPController::HealToFullRedHP() {
    // The loop ends only when the rule refuses another red heart, so each pick-up must bring that
    // nearer. It uses the direct change, which before-listeners cannot alter.
    while (CanPickUpHeart(redHelath.Get())) {
        HpEventArgs args(1, redHelath.Get(), nullptr);
        PickUpHeart(args);
    }
}

// --- the revive ---

void PlayerHPController::OnReviveActivated() {
    if (!reviveOffered_) return;
    // Cleared before the hearts change, so that a second answer to the same offer gives nothing.
    reviveOffered_ = false;
    // A paid revive always gives a heart back: into an empty container, else with a container of its own.
    if (CanPickUpHeart(redHelath.Get())) {
        HpEventArgs args(1, redHelath.Get(), &gameObject());
        PickUpHeart(args);
    } else {
        HpEventArgs args(1, redHelath.Get(), &gameObject());
        AddContainer(args);
    }
}

void PlayerHPController::OnReviveDeclined() {
    if (!reviveOffered_) return;
    reviveOffered_ = false;
    // Declining goes through the request, so an item effect on beforeDeath can still prevent the
    // death.
    DeathEventArgs args(true);
    RequestDeath(args);
}

// --- queries ---

bool PlayerHPController::CanPickUpHeart(const game::HpObject* kind) const {
    return rule && Rule().CanPickUpHeart(hpObjects, kind, maxHpSlotsCount);
}

int PlayerHPController::GetWorkingHp() const {
    // For the list red, empty, empty, blue this gives 2, while GetMaxHP gives 3, because a blue
    // heart has no container.
    return HpControllerRule::Count(hpObjects, HpType::red) + HpControllerRule::Count(hpObjects, HpType::blue);
}

int PlayerHPController::GetMaxHP() const {
    return HpControllerRule::Count(hpObjects, HpType::red) +
           HpControllerRule::Count(hpObjects, HpType::empty);
}

bool PlayerHPController::HasAnyHp(const game::HpObject* kind) const {
    // The kinds are compared by type, not by asset, and a null kind counts as not held.
    return kind && HpControllerRule::Count(hpObjects, kind->type) > 0;
}

bool PlayerHPController::CheckIfLow(int& firstIndex) const {
    firstIndex = -1;
    // With one working heart the loop finds its place: empty, empty, blue gives index 2. With none
    // it runs to the end and returns false with -1.
    if (GetWorkingHp() > 1) return false;
    for (size_t i = 0; i < hpObjects.size(); ++i)
        if (hpObjects[i]->type != HpType::empty) {
            firstIndex = static_cast<int>(i);
            return true;
        }
    return false;
}

void PlayerHPController::AddAfterTakeDamageListener(const engine::Object& owner,
                                                    std::function<void()> listener) {
    afterTakeDamage.Add(owner, [listener = std::move(listener)](HpEventArgs&) { listener(); });
}

// --- the run-save part ---

void PlayerHPController::LoadAwake(std::shared_ptr<HpSaveData> data) {
    // The saved order is kept as it is, and no event is raised. Without a rule there is nothing to
    // turn a type into its shared asset, so the list stays empty.
    hpObjects.clear();
    if (!rule) return;
    for (int type : data->hpTypes)
        if (type >= 0 && type <= static_cast<int>(HpType::blue))
            if (const game::HpObject* kind = Rule().Of(static_cast<HpType>(type))) hpObjects.push_back(kind);
}

std::shared_ptr<HpSaveData> PlayerHPController::SaveDataRequest() {
    auto part = std::make_shared<HpSaveData>();
    // The enum's numbers are what a save holds, so renumbering HpType would change the meaning of
    // saved runs.
    for (const game::HpObject* h : hpObjects) part->hpTypes.push_back(static_cast<int>(h->type));
    return part;
}

void PlayerHPController::OnMidLevelSaveChangeReauest(GameLevelSaveLoadData& saveData) {
    std::shared_ptr<HpSaveData> saved;
    if (!saveData.TryGetData(GetSaveName(), saved)) return;
    std::shared_ptr<HpSaveData> live = SaveDataRequest();
    // Only hearts that work are compared, but the whole live list is written: saved {0, 0, 0}
    // against live {0, 1, 1} is 1 against 3, so the live list replaces it, containers and all.
    // Live {0, 0, 0, 2} is 4 against 3 and the save stays.
    if (EffectiveHearts(live->hpTypes) < EffectiveHearts(saved->hpTypes))
        saveData.SetData(GetSaveName(), live);
}

ENGINE_COMPONENT(PlayerHPController);

}  // namespace game
