// The music bag.
#include "game/presentation/sound/GameMusicController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/presentation/sound/GameSoundController.h"
#include "game/presentation/sound/OptionVolumes.h"

namespace game {

void GameMusicController::Read(engine::FieldReader& r) {
    r.Field("audioSource", audioSource);
    r.Field("music", music);
    r.Field("playOnStart", playOnStart);
}

void GameMusicController::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void GameMusicController::Start() {
    if (GameSoundController* hub = GameSoundController::Instance) {
        if (hub->curentMusicPlayer && hub->curentMusicPlayer.Get() != this) {
            world().Destroy(&gameObject());
            return;
        }
        hub->curentMusicPlayer = this;
    }
    RefillBag();
    SetRandomSong();
    if (auto volume = OptionsMusicVolume()) {
        SetVolume(*volume);
        if (playOnStart && audioSource && audioSource->clip()) audioSource->Play();
    }
}

void GameMusicController::Update() {
    if (!audioSource) return;
    // A frame longer than the lead (a level being generated) can let the song end unseen: go on all the same.
    const bool endedUnseen = songStarted_ && !audioSource->isPlaying();
    if (endedUnseen || audioSource->time() >= curentSongTime - kSwitchAhead) SetRandomSong();
    // The next song starts on time even while the screen is still.
    if (audioSource->isPlaying())
        world().RequestFrameIn(std::max(0.0f, curentSongTime - kSwitchAhead - audioSource->time()));
}

void GameMusicController::RefillBag() {
    clipsRandom.clear();
    for (auto& song : music)
        if (song) clipsRandom.push_back(song.Get());
}

void GameMusicController::SetRandomSong() {
    if (clipsRandom.empty()) {
        RefillBag();
        // A new cycle never starts with the song that just played, unless it is the only one.
        if (clipsRandom.size() > 1) std::erase(clipsRandom, curentSong);
    }
    if (clipsRandom.empty()) {
        curentSongTime = std::numeric_limits<float>::max();
        songStarted_ = false;
        return;
    }
    const int pick = engine::Random::Global().Range(0, static_cast<int>(clipsRandom.size()));
    curentSong = clipsRandom[static_cast<size_t>(pick)];
    clipsRandom.erase(clipsRandom.begin() + pick);
    curentSongTime = curentSong->length;
    if (audioSource) {
        audioSource->SetClip(curentSong);
        audioSource->Play();
        songStarted_ = true;
    }
    OnNewSong.Invoke();
}

void GameMusicController::SetRandomSongWithOffset() {
    if (!audioSource) return;
    const engine::AudioClip* clip = audioSource->clip();
    if (clip && clip->length > 0 && audioSource->time() / clip->length <= 0.8f) return;
    SetRandomSong();
    // Between the position just after the switch (a fifth of it) and one second in.
    const float from = audioSource->time() / 5;
    audioSource->SetTime(engine::Random::Global().Range(std::min(from, 1.0f), std::max(from, 1.0f)));
}

void GameMusicController::SetMusic(engine::AudioClip* clip) {
    curentSong = clip;
    songStarted_ = false;
    if (audioSource) audioSource->SetClip(clip);
    curentSongTime = clip ? clip->length : std::numeric_limits<float>::max();
    OnNewSong.Invoke();
}

void GameMusicController::SetVolume(float volume) {
    if (audioSource) audioSource->SetVolume(volume);
}

ENGINE_COMPONENT(GameMusicController);

}  // namespace game
