// The present of the next run.
#include "game/meta/wallet/PresentItem_SaveLoad.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/run/items/Item.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/pools/ItemPool.h"
#include "game/run/pools/ItemPoolController.h"
#include "game/run/progression/GameProgressionController.h"
#include "game/run/progression/IChallengeRegistry.h"

namespace game {

// Hands the player a stored present of random passive treasure items when a run starts. OnStart
// subscribes to the start event, OnStartRun decides whether that start qualifies, and
// AddRandomItem gives the items and empties the record. The record thus carries the present from
// one run to the next.
void PresentItem_SaveLoad::Read(engine::FieldReader& r) {
    SaveLoadComponent::Read(r);
    r.Field("ChallengeRunController", ChallengeRunController);
    r.Field("giveOnChallenge", giveOnChallenge);
}

void PresentItem_SaveLoad::OnStart(SaveLoadController& store) {
    // The namespace is spelled out because a member of the same name hides the type inside this
    // class.
    game::GameLevelSaveLoadController* run = nullptr;
    // Without the level record nothing is subscribed, so a starting run brings no present through
    // the event.
    if (!store.TryGetSaveLoadComponent(run)) return;
    GameLevelSaveLoadController = run;
    if (ChallengeRunController)
        ChallengeRunController->ChallengeStarted.Add(*this, [this](ChallengeRunData* c) { OnStartRun(c); });
}

// A start without a challenge qualifies by itself, one with a challenge only when giveOnChallenge
// is set. A run just loaded from a save is left out, so resuming does not bring the present;
// without a level record the run counts as new.
void PresentItem_SaveLoad::OnStartRun(const ChallengeRunData* challenge) {
    const bool continued =
        GameLevelSaveLoadController && GameLevelSaveLoadController->GetSaveData().isGameJustLoaded;
    if ((giveOnChallenge || !challenge) && !continued) AddRandomItem();
}

void PresentItem_SaveLoad::AddRandomItem() {
    PresentSaveData& present = GetSaveData();
    if (!present.hasPresent) return;
    GameProgressionController* progression = GameProgressionController::Instance;
    ItemPoolController* pools = progression ? progression->ItemPoolController.Get() : nullptr;
    PlayerItemsController* inventory = Player::instance ? Player::instance->itemsController.Get() : nullptr;
    if (pools && inventory) {
        std::vector<const engine::Template*> candidates;
        if (const ItemPool* treasure = pools->GetPool(ItemPoolType::trasure))
            for (const engine::TemplateRef& item : treasure->items)
                if (const Item* data = ItemHolder_SO::ItemOf(item.Get()); data && data->IsPassive())
                    candidates.push_back(item.Get());
        // Stops early when the candidates run out: a present of 3 with 2 candidates gives 2. The
        // emptiness test also keeps the range below from being empty.
        for (int i = 0; i < present.itemsCount && !candidates.empty(); ++i) {
            const int index = engine::Random::Global().Range(0, static_cast<int>(candidates.size()));
            // Taken before the erase, which moves another entry into this slot. Erasing keeps one
            // pool entry from being drawn twice.
            const engine::Template* chosen = candidates[static_cast<size_t>(index)];
            candidates.erase(candidates.begin() + index);
            if (Item* copy = world().Instantiate<Item>(*chosen, &inventory->gameObject()))
                inventory->AddItem(copy, inventory->ExternalArgs());
            // Told of the template, not the copy, since the templates are what the pool lists.
            pools->OnItemPooled(chosen);
        }
    }
    // Reset only after the loop, which reads the count through this same record. A second call
    // then returns at the first test.
    present.hasPresent = false;
    present.itemsCount = 0;
}

ENGINE_COMPONENT(PresentItem_SaveLoad);

}  // namespace game
