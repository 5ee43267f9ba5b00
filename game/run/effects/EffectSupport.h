// What the item effects share: the parts of the level and the run that an effect's arguments reach (the
// arguments' player and board hub, else the level's), and the HUD's answers to an effect that fires (icons
// flying from the item's place in the passive row, item pop-ups) and its sound.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/run/items/Item.h"

namespace game {

class ExplosionController;
class GameMapRoomUnlockController;
class GameProgressionController;
class GameTilemapController;
class IGameHud;
class ItemPoolController;
class LevelMap;
class LevelMapRenderer;
class PlayerGoldController;
class PlayerHPController;
class PlayerItemsController;
class PlayerRoomRewardController;
class ShopRoomController;

struct EffectParts {
    explicit EffectParts(const Item::ItemInternalEventArgs& args);

    Player* player = nullptr;
    MainGameLevelMapController* hub = nullptr;

    PlayerHPController* hearts() const;
    PlayerGoldController* gold() const;
    PlayerItemsController* items() const;
    PlayerRoomRewardController* reward() const;
    IGameHud* hud() const;
    LevelMap* map() const;  // the level map of the board shown, or null
    GameMapRoomUnlockController* unlock() const;
    GameTilemapController* marks() const;
    LevelMapRenderer* renderer() const;
    ExplosionController* explosions() const;
};

// The run's progression (the first one created), its pools and its shop, or null.
GameProgressionController* RunProgression();
ItemPoolController* RunPools();
ShopRoomController* RunShop();

// `count` icons of `prefab` flying from the item's icon in the passive row to `destination`, at the scale
// given from start to end (nothing without a HUD or a template).
void FlyFromItem(IGameHud* hud, const Item& item, engine::Vec3 destination, const engine::Template* prefab,
                 engine::Vec3 scale, int count);
// A pop-up of the items (pictures; the text of item `descId` when `useItemDesc`), queued on the HUD.
void ShowItemPopup(IGameHud* hud, const engine::TemplateRef& element, const std::vector<Item*>& items,
                   bool useItemDesc = false, int descId = -1);
// The effect's sound, through the sound hub (nothing without a clip).
void PlayEffectSound(const engine::AssetRef<engine::AudioClip>& clip);

}  // namespace game
