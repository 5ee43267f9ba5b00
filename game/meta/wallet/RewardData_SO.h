// RewardData_SO: one fixed reward, for example 50 money: what it pays into the wallet and the picture that
// shows it. Achievements list the rewards their unlock pays; the end-of-run table chooses among them.
//   {"type": "RewardData_SO", "id": "rewards/Money50", "RewardSprite": "sprites/ui/Money", "RewardCount": 50,
//    "CurencyType": "money"}
#pragma once

#include "engine/core/Assets.h"
#include "engine/graphics/Sprite.h"
#include "game/meta/wallet/MainCurencyController.h"

namespace game {

class RewardData_SO : public engine::DataAsset {
public:
    engine::AssetRef<engine::Sprite> RewardSprite;
    int RewardCount = 0;
    MainCurencyController::CurencyType type = MainCurencyController::CurencyType::money;  // "CurencyType"

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    // Pays the reward into the wallet; nothing without a wallet.
    void GiveReward() const;
    int GetAmmount() const { return RewardCount; }
    engine::Sprite* GetSprite() const { return RewardSprite.Get(); }
};

}  // namespace game
