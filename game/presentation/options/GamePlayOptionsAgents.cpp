// The gameplay and accessibility switches of the options window.
#include "game/presentation/options/GamePlayOptionsAgents.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/options/GamePlayOptions.h"
#include "game/foundation/profile/SaveLoadController.h"

namespace game {

// Ties the option toggles to fields of the shared gameplay options. Each subclass lists its pairs
// of toggle and member pointer in Toggles; the base class hooks the toggles on waking, loads the
// stored values into them on enabling and saves on disabling. A change is therefore written to
// memory at once and handed to the store when the window closes. While no options are loaded,
// changes are dropped.
void GamePlayOptionsAgent::Set(Switch field, bool value) {
    if (GamePlayOptions::hasData) GamePlayOptions::data.*field = value;
}

void GamePlayOptionsAgent::Awake() {
    // The member pointer is copied into each handler, so one handler body serves every switch.
    // Toggles left unset come as null and are skipped, here and in OnEnable.
    for (auto [toggle, field] : Toggles())
        if (toggle) toggle->onValueChanged.Add(*this, [field](bool v) { Set(field, v); });
}

void GamePlayOptionsAgent::OnEnable() {
    if (!GamePlayOptions::hasData) return;
    for (auto [toggle, field] : Toggles())
        if (toggle) toggle->SetIsOn(GamePlayOptions::data.*field, false);
}

void GamePlayOptionsAgent::OnDisable() {
    SaveLoadController* store = SaveLoadController::Instance;
    GamePlayOptions* holder = nullptr;
    // Runs on each disable, whether or not a switch changed. Without a store, or an options
    // component found in it, the changes stay in memory only.
    if (store && store->TryGetSaveLoadComponent(holder)) holder->Save_SaveData(*store);
}

void GameplayOptions_Agent::Read(engine::FieldReader& r) {
    r.Field("useAltIcons", useAltIcons);
    r.Field("useOldSprites", useOldSprites);
    r.Field("HideControls", HideControls);
    r.Field("easyMode", easyMode);
}

std::vector<std::pair<engine::Toggle*, GamePlayOptionsAgent::Switch>> GameplayOptions_Agent::Toggles() const {
    // A new switch needs a row here as well as its field in Read: waking and enabling both walk
    // this list, so a toggle missing from it is neither loaded nor heard.
    return {{useAltIcons.Get(), &GamePlayOptionSaveData::useAltIcons},
            {useOldSprites.Get(), &GamePlayOptionSaveData::useOldRoomSprites},
            {HideControls.Get(), &GamePlayOptionSaveData::hideInputHelp},
            {easyMode.Get(), &GamePlayOptionSaveData::easyMode}};
}

void AccessibilityOptions_Agent::Read(engine::FieldReader& r) {
    r.Field("reduceVisual", reduceVisual);
    r.Field("stopTimers", stopTimers);
}

std::vector<std::pair<engine::Toggle*, GamePlayOptionsAgent::Switch>> AccessibilityOptions_Agent::Toggles() const {
    // Both agents write to the same options record but to different fields, so neither overwrites
    // the other's switches.
    return {{reduceVisual.Get(), &GamePlayOptionSaveData::noVisualCluter},
            {stopTimers.Get(), &GamePlayOptionSaveData::stopTimers}};
}

ENGINE_COMPONENT(GameplayOptions_Agent);
ENGINE_COMPONENT(AccessibilityOptions_Agent);

}  // namespace game
