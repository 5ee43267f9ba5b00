// The sound table and the per-clip volumes.
#include "game/presentation/sound/SoundControllerData.h"

#include "engine/core/Random.h"

namespace game {

// Loads the sound table and the volume list, and answers two lookups on them: the volume of a
// given clip and a random clip of an entry.
void SoundVolumeData::VolumeData::Read(engine::FieldReader& r) {
    r.Required("clip", clip);
    r.Field("volume", volume);
}

void SoundVolumeData::Read(engine::FieldReader& r) {
    r.Field("volumeDatas", volumeDatas);
    r.Field("defaultVolume", defaultVolume);
}

float SoundVolumeData::GetVolume(const engine::AudioClip* clip) const {
    // Clips are compared by address and the first match wins, so a second entry for the same clip
    // has no effect.
    for (const VolumeData& v : volumeDatas)
        if (v.clip.Get() == clip) return v.volume;
    return defaultVolume;
}

void SoundControllerData::GameAudioData::Read(engine::FieldReader& r) {
    r.Required("dataName", dataName);
    r.Field("clips", clips);
    r.Field("volumeScale", volumeScale);
}

engine::AudioClip* SoundControllerData::GameAudioData::GetRandom() const {
    if (clips.empty()) return nullptr;
    // With three clips the call is Range(0, 3), and the index is valid only because the upper
    // bound is excluded. The empty check above has to come first, as there would be nothing to
    // index.
    return clips[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(clips.size())))]
        .Get();
}

void SoundControllerData::Read(engine::FieldReader& r) {
    r.Field("bombExplosion", bombExplosion);
    r.Field("playerHit", playerHit);
    r.Field("coinsPickUp", coinsPickUp);
    r.Field("unlockSecretRoom", unlockSecretRoom);
    r.Field("breakWall", breakWall);
    r.Field("player_SwitchItem", player_SwitchItem);
    r.Field("player_Mine", player_Mine);
    r.Field("menu", menu);
    r.Field("volume", volume);
}

ENGINE_ASSET(SoundVolumeData);
ENGINE_ASSET(SoundControllerData);

}  // namespace game
