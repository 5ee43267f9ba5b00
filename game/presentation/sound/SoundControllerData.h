// The sound table: one entry per game event that makes a sound (a few clips to choose from at random, the
// cooldown id, a volume scale), and the per-clip volumes of the sounds played by name.
//   {"type": "SoundControllerData", "id": "sounds/SoundTable",
//    "bombExplosion": {"dataName": "bombExplosion", "clips": ["sounds/BombExplosion"]}, ...,
//    "volume": "sounds/Volumes"}
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"

namespace game {

// Per-clip volumes; a clip without an entry plays at `defaultVolume`.
class SoundVolumeData : public engine::DataAsset {
public:
    struct VolumeData {
        engine::AssetRef<engine::AudioClip> clip;
        float volume = 1;
        void Read(engine::FieldReader& r);
    };

    std::vector<VolumeData> volumeDatas;
    float defaultVolume = 0.5f;

    void Read(engine::FieldReader& r) override;
    float GetVolume(const engine::AudioClip* clip) const;
};

class SoundControllerData : public engine::DataAsset {
public:
    struct GameAudioData {
        std::string dataName;  // the cooldown id of the entry
        std::vector<engine::AssetRef<engine::AudioClip>> clips;
        float volumeScale = 1;

        void Read(engine::FieldReader& r);
        // A clip drawn uniformly with the global generator; null when there is none.
        engine::AudioClip* GetRandom() const;
    };

    GameAudioData bombExplosion, playerHit, coinsPickUp, unlockSecretRoom, breakWall, player_SwitchItem,
        player_Mine, menu;
    engine::AssetRef<SoundVolumeData> volume;

    void Read(engine::FieldReader& r) override;
};

}  // namespace game
