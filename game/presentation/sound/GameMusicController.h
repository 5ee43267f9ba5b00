// The music player: it plays the songs of its playlist like a bag, every song once per cycle in a random
// order, never starting a cycle with the song that just ended, and moves to the next song just before the end
// of the current one. A playlist of one song repeats it.
#pragma once

#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class GameMusicController : public engine::Component {
public:
    static constexpr float kSwitchAhead = 0.2f;  // seconds before a song's end at which the next one starts

    engine::Ref<engine::AudioSource> audioSource;            // own object's when not set
    std::vector<engine::AssetRef<engine::AudioClip>> music;  // the playlist
    std::vector<engine::AudioClip*> clipsRandom;             // the songs not yet played in this cycle
    bool playOnStart = false;
    engine::Event<> OnNewSong;
    float curentSongTime = std::numeric_limits<float>::max();  // length of the current song
    engine::AudioClip* curentSong = nullptr;

    void Read(engine::FieldReader& r) override;

    // Draws the next song from the bag and plays it; with an empty playlist nothing plays.
    void SetRandomSong();
    // After a board switch: a new song, a little way in, unless the current one is not yet 80 % through.
    void SetRandomSongWithOffset();
    // Makes a clip current without starting it.
    void SetMusic(engine::AudioClip* clip);
    void SetVolume(float volume);
    void OnPauseToggle(bool) {}

protected:
    void Awake() override;
    // Registers with the sound hub, fills the bag, starts a song and takes the options' music volume.
    void Start() override;
    void Update() override;

private:
    void RefillBag();
    bool songStarted_ = false;  // a song of the bag was started and not replaced by SetMusic
};

}  // namespace game
