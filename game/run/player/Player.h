// The player root of the level scene: the way every other part reaches the player's controllers, and the
// player as the board hub sees it (the level input's actions go to the inventory, restarts heal, death ends
// the level). The newest player wins.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/board/hub/ILevelPlayer.h"

namespace game {

class IGameHud;
class PlayerGoldController;
class PlayerHPController;
class PlayerItemsController;
class PlayerRoomRewardController;
class PlayerTrinketController;

class Player : public engine::Component, public ILevelPlayer {
public:
    static inline Player* instance = nullptr;

    // Each found among the player's children when not set.
    engine::Ref<PlayerHPController> playerHPController;
    engine::Ref<PlayerItemsController> itemsController;
    engine::Ref<PlayerGoldController> goldController;
    engine::Ref<PlayerTrinketController> trinketController;
    engine::Ref<IGameHud> gameUIController;  // the HUD, taken when the player starts
    engine::Ref<PlayerRoomRewardController> roomRewardController;

    void Read(engine::FieldReader& r) override;

    void SwitchActiveItem(MainGameLevelMapController& main, engine::Vec2Int tilePos) override;
    void UseCurentItem(MainGameLevelMapController& main, engine::Vec2Int tilePos) override;
    void UseCurentItem_Alt(MainGameLevelMapController& main, engine::Vec2Int tilePos) override;
    void HealToFullRedHP() override;
    void AddAfterDeathListener(const engine::Object& owner, std::function<void()> listener) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
