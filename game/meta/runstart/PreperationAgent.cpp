// The items the player takes into the run.
#include "game/meta/runstart/PreperationAgent.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/meta/runstart/PreperationWindowSaveDataHolder.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/items/Item.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/pools/ItemPoolController.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Keeps a list of item templates and a parallel list of their kinds from the menu until the run
// starts. AddItem fills both, Awake lets the agent survive the scene load, and Start subscribes it
// to ChallengeStarted. OnChallengeStart then hands the items out, updates the preparation record
// and destroys the agent.
void PreperationAgent::Read(engine::FieldReader& r) {
    r.Field("ChallengeRunController", ChallengeRunController);
}

void PreperationAgent::AddItem(const engine::Template* item, PreperationElementType kind) {
    // Null and repeated items are refused before either list grows, so itemsToAdd[i] and
    // kindsToAdd[i] go on describing the same item.
    if (!item || std::find(itemsToAdd.begin(), itemsToAdd.end(), engine::TemplateRef(item)) != itemsToAdd.end()) return;
    itemsToAdd.emplace_back(item);
    kindsToAdd.push_back(kind);
}

void PreperationAgent::ClearItems() {
    itemsToAdd.clear();
    kindsToAdd.clear();
}

void PreperationAgent::Awake() {
    if (Instance && Instance != this) world().Destroy(&Instance->gameObject());
    Instance = this;
    world().DontDestroyOnLoad(&gameObject());
}

void PreperationAgent::Start() {
    if (ChallengeRunController)
        ChallengeRunController->ChallengeStarted.Add(*this, [this](ChallengeRunData* c) { OnChallengeStart(c); });
}

void PreperationAgent::OnDestroy() {
    // A replaced agent can be destroyed after the newer one has taken Instance; the check keeps it
    // from clearing the newer one's pointer.
    if (Instance == this) Instance = nullptr;
}

void PreperationAgent::OnChallengeStart(ChallengeRunData*) {
    // Unsubscribing first means that a second ChallengeStarted cannot reach an agent that is
    // already finishing.
    if (ChallengeRunController) ChallengeRunController->ChallengeStarted.RemoveAll(*this);
    GameProgressionController* progression = GameProgressionController::Instance;
    ItemPoolController* pools = progression ? progression->ItemPoolController.Get() : nullptr;
    PlayerItemsController* inventory = Player::instance ? Player::instance->itemsController.Get() : nullptr;
    PreperationWindowSaveDataHolder* record = PreperationWindowSaveDataHolder::Find();
    // Without an inventory the marks stay in the record, since nothing was given, but the agent
    // still drops its list and ends below.
    if (!inventory) {
        engine::Log::Error("No player to give the preparation items to");
    } else {
        for (size_t i = 0; i < itemsToAdd.size(); ++i) {
            if (pools) pools->OnItemPooled(itemsToAdd[i].Get());
            if (Item* copy = world().Instantiate<Item>(*itemsToAdd[i], &inventory->gameObject()))
                inventory->AddItem(copy, inventory->ExternalArgs());
            if (PrepElementData* entry = record ? record->Find(kindsToAdd[i]) : nullptr) entry->selected = false;
        }
        // One save after the loop covers all the cleared marks; an agent that carried nothing does
        // not write the profile.
        if (record && !itemsToAdd.empty() && SaveLoadController::Instance)
            record->Save_SaveData(*SaveLoadController::Instance);
    }
    ClearItems();
    world().Destroy(&gameObject());
}

ENGINE_COMPONENT(PreperationAgent);

}  // namespace game
