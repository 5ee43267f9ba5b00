// The player's hearts: the list of red, empty and blue hearts, the damage, healing and container requests
// with their before- and after-events (item effects change or react to them), the run-save part "HpSaveData",
// and the revive offer when the last red or blue heart is gone. The player dies only when the revive is
// declined.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/foundation/runsave/GameLevelSaveDataUser.h"
#include "game/foundation/runsave/IPlayerHPController.h"
#include "game/foundation/runsave/RunSaveRecords.h"
#include "game/run/player/HpControllerRule.h"

namespace game {

class PlayerHPController : public GameLevelSaveDataUser<HpSaveData>, public IPlayerHPController {
public:
    using HpSaveData = game::HpSaveData;

    class HpEventArgs {
    public:
        HpEventArgs(int amount, const game::HpObject* kind, const engine::Object* source)
            : originalChange(amount), change(amount), HpObject(kind), changeHpSource(source) {}
        HpEventArgs(int amount, const engine::Object* source) : HpEventArgs(amount, nullptr, source) {}

        const int originalChange;  // the amount requested
        int change;                // the amount applied; before-listeners may change it
        const game::HpObject* HpObject;
        const engine::Object* changeHpSource;  // what caused the change, or null
    };
    class DeathEventArgs {
    public:
        explicit DeathEventArgs(bool dead) : isDead(dead), isDeadChanged(dead) {}
        const bool isDead;
        bool isDeadChanged;  // a before-listener may clear it to prevent the death
    };
    using HpControllerEvent = engine::Event<HpEventArgs&>;
    using PlayerDeathEvent = engine::Event<DeathEventArgs&>;

    int maxHpSlotsCount = 6;  // red, empty and blue entries together
    int startHp = 3;          // red hearts at the start of a fresh run
    HpControllerRule::List hpObjects;
    engine::AssetRef<game::HpObject> redHelath;  // the red heart of healing and revives
    engine::Ref<HpControllerRule> rule;          // own object's when not set
    HpControllerEvent beforeCntainerAdd, afterCntainerAdd, beforeTakeDamage, afterTakeDamage,
        beforePickUpHeart, afterPickUpHeart, onAnyHpChanged;
    PlayerDeathEvent beforeDeath, afterDeath;

    void Read(engine::FieldReader& r) override;

    // --- requests: the before-event, then the change ---
    void RequestTakeDamage(HpEventArgs& args);
    void RequestPickUpHeart(HpEventArgs& args);
    void RequestAddContainer(HpEventArgs& args);
    void RequestAddContainer_Empty(HpEventArgs& args);
    void RequestDeath(DeathEventArgs& args);

    // --- direct changes: no before-event ---
    void TakeDamage(HpEventArgs& args);
    void PickUpHeart(HpEventArgs& args);
    void AddContainer(HpEventArgs& args);
    void RemoveContainer(HpEventArgs& args);
    void Die(DeathEventArgs& args) { afterDeath.Invoke(args); }
    void SetStartHP(int red);
    void HealRedHP(int count);
    void HealToFullRedHP();

    // --- queries ---
    bool CanPickUpHeart(const game::HpObject* kind) const;
    int GetWorkingHp() const;  // red + blue
    int GetMaxHP() const;      // red + empty (the containers)
    bool HasAnyHp() const { return GetWorkingHp() > 0; }
    bool HasAnyHp(const game::HpObject* kind) const;
    bool HasMoreHp(int n) const { return GetWorkingHp() > n; }
    bool HasLessHp(int n) const { return GetWorkingHp() < n; }
    // True exactly when one working heart is left; firstIndex is its place in the list (else -1).
    bool CheckIfLow(int& firstIndex) const;

    void AddAfterTakeDamageListener(const engine::Object& owner, std::function<void()> listener) override;

protected:
    void Awake() override;
    void Start() override;

    void LoadAwake(std::shared_ptr<HpSaveData> data) override;
    std::shared_ptr<HpSaveData> SaveDataRequest() override;
    std::string GetSaveName() const override { return "HpSaveData"; }
    // Replaces the saved part only when the live list has fewer hearts than it.
    void OnMidLevelSaveChangeReauest(GameLevelSaveLoadData& saveData) override;

private:
    void OnReviveActivated();
    void OnReviveDeclined();
    void AddContainers(HpEventArgs& args, bool empty);
    const HpControllerRule& Rule() const { return *rule; }

    bool reviveOffered_ = false;  // the player ran out of hearts and waits for the revive's answer
};

}  // namespace game
