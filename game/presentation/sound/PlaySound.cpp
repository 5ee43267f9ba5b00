// A sound on an object.
#include "game/presentation/sound/PlaySound.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/sound/GameSoundController.h"

namespace game {

// Sends a clip to the sound hub from the start, enable and disable hooks, each behind its own flag
// and all through the overload that takes a clip.
void PlaySound::Read(engine::FieldReader& r) {
    r.Field("clip", clip);
    r.Field("volumeScale", volumeScale);
    r.Field("playOnStart", playOnStart);
    r.Field("playOnEanble", playOnEanble);
    r.Field("playOnDisable", playOnDisable);
}

void PlaySound::Play() {
    Play(clip.Get());
}

void PlaySound::Play(const engine::AudioClip* other) {
    // A null clip or a missing hub makes the call do nothing, so the hooks need no checks.
    if (other && GameSoundController::Instance)
        GameSoundController::Instance->PlayClip(*other, other->name());
}

void PlaySound::Start() {
    isStarted = true;
    if (playOnStart) Play();
}

void PlaySound::OnEnable() {
    if (playOnEanble) Play();
}

void PlaySound::OnDisable() {
    if (isStarted && playOnDisable) Play();
}

ENGINE_COMPONENT(PlaySound);

}  // namespace game
