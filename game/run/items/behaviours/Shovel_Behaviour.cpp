// The shovel.
#include "game/run/items/behaviours/Shovel_Behaviour.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameSelectTileController.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

void Shovel_Behaviour::Read(engine::FieldReader& r) {
    r.Field("shovelSprite", shovelSprite);
}

// Unlike the pickaxe and the wands, this does not go through EndUse: the cursor, the inventory and
// the ItemUsed event are each handled here.
void Shovel_Behaviour::OnUse(Args& args) {
    ReturnCursor(args);
    if (Player* player = args.external.player; player && player->itemsController)
        player->itemsController->RemoveItem(args.item, args.external);
    ItemUsed.Invoke();
    // The drawing and the marks are cleared before FinishLevel, so whatever reacts to the end of
    // the level finds them already cleared.
    if (LevelMapRenderer* renderer = Renderer(args)) renderer->ClearAll();
    if (GameTilemapController* marks = Marks(args)) marks->ClearAll();
    // The level ends through the hub's own end, once: level over, then victory.
    if (MainGameLevelMapController* main = args.external.mainGameController) main->FinishLevel();
}

void Shovel_Behaviour::OnSelected(Args& args) {
    // The sprite is set without asking about the cell, because CanUse accepts every cell; moving
    // the cursor therefore needs no new check.
    if (GameSelectTileController* cursor = CursorTile(args)) cursor->SetTileSprite(shovelSprite.Get());
}

ENGINE_COMPONENT(Shovel_Behaviour);

}  // namespace game
