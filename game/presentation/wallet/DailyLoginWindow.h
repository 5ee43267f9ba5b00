// The daily login window of the main menu: at most once per application run, when its achievement gate is
// passed and a new login day has begun, it pays three times the daily money reward and three times the
// daily revive-token reward and shows them; the player closes it. The login day is stored before the
// wallet is written, so quitting at any moment never pays a day twice.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class AchievementsNeeded;
class CurrencyTransferUIController;
class RewardData_SO;

class DailyLoginWindow : public engine::Component {
public:
    static inline bool triedOpenWindow = false;  // per application run
    static constexpr int kMultiplier = 3;

    engine::Ref<AchievementsNeeded> achievementsNeeded;  // own object's
    engine::Ref<engine::GameObject> WatchAdButton;       // hidden: no ad is offered
    engine::AssetRef<RewardData_SO> moneyReward, revivesReward;
    engine::Ref<engine::GameObject> rewivesRewardObj;
    engine::Ref<engine::Text> moneyAmmount, revivesAmmount;
    engine::Ref<CurrencyTransferUIController> moneyTransfer, revivesTransfer;
    bool DEBUG_INVOKE_ALWAYS = false;  // skips the login-day test (designers only)

    void Read(engine::FieldReader& r) override;

    void GiveDailyReward();

protected:
    void Awake() override;

private:
    void SetUp();
};

}  // namespace game
