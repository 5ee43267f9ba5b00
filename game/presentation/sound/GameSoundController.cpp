// The sound hub: cooldowns, the table's entries and the event bindings.
#include "game/presentation/sound/GameSoundController.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/foundation/runsave/IPlayerHPController.h"
#include "game/map/Room.h"
#include "game/presentation/sound/GameMusicController.h"
#include "game/presentation/sound/GameSoundPlayer.h"
#include "game/run/explosions/ExplosionController.h"
#include "game/run/items/ItemBuses.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

// Collects sound requests from the item buses, the board and the player, and plays them as
// one-shots on the registered sound player. Awake makes this controller the current one and joins
// the buses; Start subscribes to whichever level objects it finds. Table sounds pass through
// PlayEntry, which draws a clip and hands it to PlayClip. Both PlayClip overloads ask CanPlay
// first and then add the id to cooldownList, which Update counts down.
void GameSoundController::Read(engine::FieldReader& r) {
    r.Field("data", data);
    r.Field("cooldown", cooldown);
}

void GameSoundController::Awake() {
    Instance = this;
    // The buses are static and can reach several controllers; the check lets only the current one
    // answer, so a sound is not played twice.
    ItemBuses::MineSound.Add(*this, [this] {
        if (Instance == this) PlayMineSound();
    });
    ItemBuses::EffectSound.Add(*this, [this](const engine::AudioClip& clip) {
        if (Instance == this) PlayClip(clip, clip.name());
    });
    cooldownList.clear();
    if (auto* audio = world().Service<engine::Audio>()) audio->SetSampleRate(engine::Audio::kGameSampleRate);
}

void GameSoundController::Start() {
    saveLoadController = SaveLoadController::Instance;
    MainGameLevelMapController = game::MainGameLevelMapController::Instance;
    // Without a level map controller neither the room nor the explosion sound is bound; damage and
    // item sounds do not depend on it.
    if (auto* main = MainGameLevelMapController.Get()) {
        if (main->GameMapRoomUnlockController)
            main->GameMapRoomUnlockController->roomUnlocked.Add(*this,
                                                                [this](Room& room) { OnRoomUnlocked(room); });
        if (auto* explosions = world().FindObjectOfType<ExplosionController>(true))
            explosions->gameObjectExplosionCreated.Add(
                *this, [this](Explosion&, ExplosionResult*) { OnExplosion(); });
    }
    if (auto* hearts = world().FindObjectOfType<IPlayerHPController>(true))
        hearts->AddAfterTakeDamageListener(*this, [this] { OnTakeDamage(); });
    if (PlayerItemsController* items = Player::instance ? Player::instance->itemsController.Get() : nullptr) {
        items->ActiveItemSwitched.Add(*this, [this](Item*) { OnItemSwitched(); });
        items->ItemAdded.Add(*this, [this](Item*) { OnItemAdd(); });
    }
}

void GameSoundController::OnDestroy() {
    // A newer controller may already have taken Instance over, and its entry must survive the end
    // of this one.
    if (Instance == this) Instance = nullptr;
}

void GameSoundController::Update() {
    const float dt = time().unscaledDeltaTime;
    for (CooldownPair& pair : cooldownList) pair.cooldown -= dt;
    // An entry blocks its id until it drops below zero. With a cooldown of 0.1 and frames of 0.04
    // s it goes 0.06, 0.02, -0.02 and is removed in the third update.
    std::erase_if(cooldownList, [](const CooldownPair& pair) { return pair.cooldown < 0; });
}

bool GameSoundController::IsInCoolDown(const std::string& id) const {
    return std::any_of(cooldownList.begin(), cooldownList.end(),
                       [&](const CooldownPair& pair) { return pair.id == id; });
}

// Without a sound player the request is dropped, not queued, and starts no cooldown.
bool GameSoundController::CanPlay(const std::string& id) const {
    return curentSoundPlayer && curentSoundPlayer->audioSource && !IsInCoolDown(id);
}

// The cooldown runs under the entry's dataName, so all clips of one entry share it, whichever was
// drawn.
void GameSoundController::PlayClip(const GameAudioData& entry) {
    engine::AudioClip* clip = entry.GetRandom();
    if (!clip || !CanPlay(entry.dataName)) return;
    curentSoundPlayer->audioSource->PlayOneShot(*clip, entry.volumeScale);
    cooldownList.push_back({entry.dataName, cooldown});
}

void GameSoundController::PlayClip(const engine::AudioClip& clip, const std::string& id) {
    if (!CanPlay(id)) return;
    // Full volume when there is no table or the table has no volume data.
    const float volume = data && data->volume ? data->volume->GetVolume(&clip) : 1.0f;
    curentSoundPlayer->audioSource->PlayOneShot(clip, volume);
    // Only a clip that was really played starts a cooldown; a refused request does not prolong the
    // running one.
    cooldownList.push_back({id, cooldown});
}

// The pointer to member names a table field without needing the table, so data is read only when
// the sound is due. The clip goes out at the volume PlayClip looks up, not at the entry's
// volumeScale.
void GameSoundController::PlayEntry(GameAudioData SoundControllerData::*entry) {
    if (!data) return;
    const GameAudioData& e = (*data).*entry;
    if (engine::AudioClip* clip = e.GetRandom()) PlayClip(*clip, e.dataName);
}

// Only secret rooms make a sound here; other unlocked rooms stay silent.
void GameSoundController::OnRoomUnlocked(const Room& room) {
    if (room.IsSecret()) PlayEntry(&SoundControllerData::breakWall);
}

// The value is not stored in the hub, so without a registered player the call has no effect;
// SetMusicVolume works the same way.
void GameSoundController::SetSoundVolume(float volume) {
    if (curentSoundPlayer) curentSoundPlayer->SetVolume(volume);
}

void GameSoundController::SetMusicVolume(float volume) {
    if (curentMusicPlayer) curentMusicPlayer->SetVolume(volume);
}

ENGINE_COMPONENT(GameSoundController);

}  // namespace game
