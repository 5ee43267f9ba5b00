// A window's music pitch.
#include "game/presentation/sound/MusicPitchController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/sound/GameMusicController.h"
#include "game/presentation/sound/GameSoundController.h"

namespace game {

// Swaps the pitch of the hub's current music source and later puts it back, on start and on
// disable if the flags ask for it, with pitchCashed_ pairing each reset with an earlier change.
void MusicPitchController::Read(engine::FieldReader& r) {
    r.Field("targetPitch", targetPitch);
    r.Field("setOnStart", setOnStart);
    r.Field("resetOnDisable", resetOnDisable);
    r.Field("useDefaultPitch", useDefaultPitch);
}

void MusicPitchController::Start() {
    if (!GameSoundController) GameSoundController = game::GameSoundController::Instance;
    if (setOnStart) ChangePitch();
}

void MusicPitchController::OnDisable() {
    if (resetOnDisable) ResetPitch();
}

engine::AudioSource* MusicPitchController::MusicSource() const {
    // The source is looked up on every call and not kept, so a change and its reset act on
    // whichever music player the hub holds at that moment.
    if (!GameSoundController || !GameSoundController->curentMusicPlayer) return nullptr;
    return GameSoundController->curentMusicPlayer->audioSource.Get();
}

void MusicPitchController::ChangePitch() {
    engine::AudioSource* source = MusicSource();
    if (!source) return;
    // A second change keeps the pitch from before the first, so the reset still restores the music's own.
    if (!pitchCashed_) cashedPitch = source->pitch();
    pitchCashed_ = true;
    source->SetPitch(targetPitch);
}

void MusicPitchController::ResetPitch() {
    engine::AudioSource* source = MusicSource();
    if (!source || !pitchCashed_) return;
    // If the music ran at 1.2 and the target is 0.8, the reset returns it to 1.2, or to 1 with
    // useDefaultPitch.
    source->SetPitch(useDefaultPitch ? 1.0f : cashedPitch);
    pitchCashed_ = false;
}

ENGINE_COMPONENT(MusicPitchController);

}  // namespace game
