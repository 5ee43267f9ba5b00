// The level's sound hub: every sound effect of the game goes through it. It plays clips once on the sound
// player and drops a request while the same id played less than `cooldown` seconds ago, so that a sound
// never stacks (two explosions in one frame give one bang). It plays the sound table's entries on its own
// for a few board and player events, and sets the players' volumes for the options.
//
//   GameSoundController::Instance->PlayClip(*clip, "myId");   // any clip under an id of its own
//   GameSoundController::Instance->PlayMineSound();          // a table entry (ItemBuses::MineSound)
//   PlaySound component: Play() plays its clip under the clip's name.
//
// The run's items ask for their sounds on ItemBuses (MineSound, and EffectSound with an effect's clip), since
// presentation builds on the run.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/sound/SoundControllerData.h"

namespace game {

class GameMusicController;
class GameSoundPlayer;
class MainGameLevelMapController;
class Room;
class SaveLoadController;

class GameSoundController : public engine::Component {
public:
    struct CooldownPair {
        std::string id;
        float cooldown = 0;  // seconds left
    };
    using GameAudioData = SoundControllerData::GameAudioData;

    static inline GameSoundController* Instance = nullptr;  // the newest controller

    engine::AssetRef<SoundControllerData> data;
    engine::Ref<GameSoundPlayer> curentSoundPlayer;      // the first sound player that registered
    engine::Ref<GameMusicController> curentMusicPlayer;  // the first music player that registered
    engine::Ref<game::MainGameLevelMapController> MainGameLevelMapController;  // taken when it starts
    std::vector<CooldownPair> cooldownList;
    float cooldown = 0.1f;
    SaveLoadController* saveLoadController = nullptr;  // taken when it starts

    void Read(engine::FieldReader& r) override;

    // A random clip of the entry at the entry's volume scale, under the entry's id.
    void PlayClip(const GameAudioData& entry);
    // The clip at the volume the table gives it, under the id. Every other sound goes through this.
    void PlayClip(const engine::AudioClip& clip, const std::string& id);
    bool IsInCoolDown(const std::string& id) const;

    void PlayMineSound() { PlayEntry(&SoundControllerData::player_Mine); }
    // The board's and the player's events.
    void OnRoomUnlocked(const Room& room);
    void OnExplosion() { PlayEntry(&SoundControllerData::bombExplosion); }
    void OnTakeDamage() { PlayEntry(&SoundControllerData::playerHit); }
    void OnItemSwitched() { PlayEntry(&SoundControllerData::player_SwitchItem); }
    void OnItemAdd() { PlayEntry(&SoundControllerData::player_SwitchItem); }

    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);

protected:
    void Awake() override;
    void Start() override;
    // Cooldowns run on real time, so that sounds of a paused game still come back.
    void Update() override;
    void OnDestroy() override;

private:
    // A random clip of a table entry through PlayClip(clip, entry.dataName); nothing without a table.
    void PlayEntry(GameAudioData SoundControllerData::*entry);
    bool CanPlay(const std::string& id) const;
};

}  // namespace game
