// The sound effects' player.
#include "game/presentation/sound/GameSoundPlayer.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/presentation/sound/GameSoundController.h"
#include "game/presentation/sound/OptionVolumes.h"

namespace game {

// Keeps one audio source for one-shot effects: Awake finds the source, Start claims the hub's
// player slot and takes the stored volume, and the volume and play calls do nothing while there is
// no source.
void GameSoundPlayer::Read(engine::FieldReader& r) {
    r.Field("audioSource", audioSource);
}

void GameSoundPlayer::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void GameSoundPlayer::Start() {
    if (GameSoundController* hub = GameSoundController::Instance) {
        // The comparison with this lets a player that already holds the slot carry on. A duplicate
        // returns at once, so it changes neither the slot nor its volume.
        if (hub->curentSoundPlayer && hub->curentSoundPlayer.Get() != this) {
            world().Destroy(&gameObject());
            return;
        }
        hub->curentSoundPlayer = this;
    }
    if (auto volume = OptionsSoundVolume()) SetVolume(*volume);
}

void GameSoundPlayer::SetVolume(float volume) {
    if (audioSource) audioSource->SetVolume(volume);
}

void GameSoundPlayer::PlaySound(const engine::AudioClip& clip, float volumeScale) {
    if (audioSource) audioSource->PlayOneShot(clip, volumeScale);
}

ENGINE_COMPONENT(GameSoundPlayer);

}  // namespace game
