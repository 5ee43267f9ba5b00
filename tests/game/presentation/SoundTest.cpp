// The sound hub's cooldowns and volumes, the music bag, the window pitch and the sound component, heard
// through the recording audio.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/foundation/options/OptionsSaveLoadDataHolder.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/presentation/sound/GameMusicController.h"
#include "game/presentation/sound/GameSoundController.h"
#include "game/presentation/sound/MusicPitchController.h"
#include "game/presentation/sound/PlaySound.h"
#include "game/presentation/touch/MarkdownModeController.h"
#include "tests/game/presentation/PresentationWorld.h"

namespace presentation_tests {
namespace {

using engine::AudioRecord;

// The hub with its two players; `music` is the playlist, `extra` more objects of the scene.
std::string SoundScene(const std::string& music, const std::string& extra = "") {
    // `music` is pasted inside the JSON array, so its entries need their own quotes and an empty
    // string makes an empty playlist. `extra` gets its leading comma here and must hold complete
    // objects, separated by commas.
    return R"({"objects": [{"name": "Sound", "components": [{"type": "GameSoundController", "data": "test/Table"}],
      "children": [
        {"name": "Effects", "components": [{"type": "AudioSource", "volume": 0.8}, {"type": "GameSoundPlayer"}]},
        {"name": "Music", "components": [{"type": "AudioSource", "volume": 0.9},
            {"type": "GameMusicController", "playOnStart": true, "music": [)" +
           music + "]}]}]}" + (extra.empty() ? "" : ", " + extra) + "]}";
}

// Each test starts with a new world that holds the same clips and sound table but no sound scene.
// `hub` stays null until Play() has loaded one.
class SoundTest : public testing::Test {
protected:
    SoundTest() {
        for (const char* id : {"sounds/Boom", "sounds/Hit", "sounds/Dig", "sounds/Click", "sounds/Switch"})
            w.Clip(id, 0.3f);
        // Songs last one second and effects 0.3 s; the song counts and switch times in the music
        // tests follow from that second.
        for (const char* id : {"music/A", "music/B", "music/C"}) w.Clip(id, 1);
        // The click alone has its own volume, 0.25; other clips fall back to 0.5. Only the
        // explosion entry sets a volumeScale, which lets the volume test tell the two sources of
        // loudness apart.
        w.Assets(R"([
          {"type": "SoundVolumeData", "id": "test/Volumes", "defaultVolume": 0.5,
           "volumeDatas": [{"clip": "sounds/Click", "volume": 0.25}]},
          {"type": "SoundControllerData", "id": "test/Table", "volume": "test/Volumes",
           "bombExplosion": {"dataName": "bombExplosion", "clips": ["sounds/Boom"], "volumeScale": 0.9},
           "playerHit": {"dataName": "playerHit", "clips": ["sounds/Hit"]},
           "player_Mine": {"dataName": "player_Mine", "clips": ["sounds/Dig"]},
           "player_SwitchItem": {"dataName": "player_SwitchItem", "clips": ["sounds/Switch"]}}])");
    }
    // Registers the scene under a new name on each call (Sound1, then Sound2), so one test can
    // load several. The frame after the load lets the components start before the test looks at
    // them. A failed ASSERT_NE leaves only this function, not the test that called it.
    void Play(const std::string& music = "", const std::string& extra = "") {
        const std::string name = "Sound" + std::to_string(++scenes);
        w.Scene(name, SoundScene(music, extra));
        w.Load(name);
        w.Frames(1);
        hub = game::GameSoundController::Instance;
        ASSERT_NE(hub, nullptr);
    }
    // The records add up over a whole test, so later counts include the earlier sounds.
    std::vector<AudioRecord> OneShots() const { return w.audio().RecordsOf(AudioRecord::Kind::OneShot); }
    std::vector<std::string> OneShotNames() const {
        std::vector<std::string> names;
        for (auto& r : OneShots()) names.push_back(r.clip);
        return names;
    }
    engine::AudioSource* Source(const char* path) const {
        return w.Find(path)->GetComponent<engine::AudioSource>();
    }
    engine::AudioClip& Clip(const char* id) const { return *w.content->assets().Get<engine::AudioClip>(id); }

    PresentationWorld w;
    game::GameSoundController* hub = nullptr;
    int scenes = 0;
};

TEST_F(SoundTest, ARequestWithinTheCooldownIsDroppedAndOneAfterItPlays) {
    Play();
    hub->OnExplosion();
    hub->OnExplosion();                            // a second explosion in the same frame
    hub->PlayClip(Clip("sounds/Click"), "click");  // another id is not blocked
    EXPECT_EQ(OneShotNames(), (std::vector<std::string>{"sounds/Boom", "sounds/Click"}));

    // Times count from the first explosion: 0.05 s here, then 0.05 + 0.1 = 0.15 s. The cooldown
    // must end between the two.
    w.RunFor(0.05);
    hub->OnExplosion();
    EXPECT_EQ(OneShots().size(), 2u) << "0.05 s after: dropped, not delayed";
    w.RunFor(0.1);
    hub->OnExplosion();
    EXPECT_EQ(OneShots().size(), 3u) << "0.15 s after: played";
    // The click was requested at the start, 0.15 s ago, so its own cooldown has run out as well.
    EXPECT_FALSE(hub->IsInCoolDown("click"));
}

TEST_F(SoundTest, EffectsTakeTheTableVolumeOverTheOptionsVolume) {
    w.Load("Boot");
    game::OptionsSaveLoadDataHolder* options = nullptr;
    ASSERT_TRUE(game::SaveLoadController::Instance->TryGetSaveLoadComponent(options));
    // Written before Play(), because the sources take their volumes from the options when the
    // sound scene starts.
    options->GetSaveData().soundVolume = 0.4f;
    options->GetSaveData().musicVolume = 0.6f;
    Play("\"music/A\"");
    EXPECT_FLOAT_EQ(Source("Sound/Effects")->volume(), 0.4f);
    EXPECT_FLOAT_EQ(Source("Sound/Music")->volume(), 0.6f);

    hub->PlayClip(Clip("sounds/Click"), "click");  // the table gives this clip 0.25
    hub->PlayMineSound();                          // entries take the table's default, 0.5
    hub->PlayClip(hub->data->bombExplosion);       // the entry form takes the entry's own scale
    ASSERT_EQ(OneShots().size(), 3u);
    // The recorded value is the source's volume times the clip's scale: 0.4 x 0.25 = 0.1, then 0.4
    // x 0.5 = 0.2, then 0.4 x 0.9 = 0.36. Had the entry form used the table's default, the last
    // would be 0.2 too.
    EXPECT_FLOAT_EQ(OneShots()[0].value, 0.4f * 0.25f);
    EXPECT_FLOAT_EQ(OneShots()[1].value, 0.4f * 0.5f);
    EXPECT_FLOAT_EQ(OneShots()[2].value, 0.4f * 0.9f);

    hub->SetSoundVolume(0.1f);  // the options window moves a slider
    hub->SetMusicVolume(0.2f);
    // No frame runs after the setters, so they must reach the playing sources at once.
    EXPECT_FLOAT_EQ(Source("Sound/Effects")->volume(), 0.1f);
    EXPECT_FLOAT_EQ(Source("Sound/Music")->volume(), 0.2f);
}

// The order of the two halves matters: loading Boot brings in a profile, so the case without one
// has to come first.
TEST_F(SoundTest, VolumesWithoutOptionsDataOrWithoutAProfile) {
    Play("\"music/A\"");  // no profile store: the editor's volumes stay
    // 0.8 and 0.9 are the AudioSource volumes written in SoundScene().
    EXPECT_FLOAT_EQ(Source("Sound/Effects")->volume(), 0.8f);
    EXPECT_FLOAT_EQ(Source("Sound/Music")->volume(), 0.9f);

    w.Load("Boot");  // a fresh profile: nothing stored yet
    Play("\"music/A\"");
    // 0.5 and 0.3 appear nowhere in the scene; they are what the options give before anything is
    // stored.
    EXPECT_FLOAT_EQ(Source("Sound/Effects")->volume(), 0.5f);
    EXPECT_FLOAT_EQ(Source("Sound/Music")->volume(), 0.3f);
}

// The songs the music player started, in order, and the play position of the song before each switch.
struct SongLog {
    std::vector<std::string> songs;
    // One entry shorter than `songs`, since the first song starts without a switch.
    std::vector<float> switchedAt;
};

// Steps the world frame by frame for the given unscaled time while a listener notes each new song.
// A song must already be playing, because the current one is logged first through its pointer.
SongLog PlayMusic(PresentationWorld& w, double seconds) {
    SongLog log;
    auto* music = w.Find("Sound/Music")->GetComponent<game::GameMusicController>();
    auto* source = w.Find("Sound/Music")->GetComponent<engine::AudioSource>();
    log.songs.push_back(music->curentSong->id);
    float last = 0;
    const engine::ListenerId id = music->OnNewSong.Add([&] {
        log.songs.push_back(music->curentSong->id);
        log.switchedAt.push_back(last);
    });
    const double end = w.world->time().unscaledTime + seconds;
    while (w.world->time().unscaledTime < end) {
        // Sampled before the frame, because by the time OnNewSong fires the source may already be
        // on the next song. The logged position can therefore lag the switch by up to one frame.
        last = source->time();
        w.Frames(1);
    }
    // The listener refers to locals of this function, so it must be gone before they are.
    music->OnNewSong.Remove(id);
    return log;
}

TEST_F(SoundTest, TheMusicBagNeverStartsACycleWithTheSongJustPlayed) {
    // A fixed seed makes the shuffled order the same on each run.
    engine::Random::Global().InitState(7);
    Play(R"("music/A", "music/B", "music/C")");
    // At about 0.8 s a song, 12 s gives some 15 starts, comfortably above the 12 required below.
    const SongLog log = PlayMusic(w, 12);
    ASSERT_GE(log.songs.size(), 12u);
    EXPECT_EQ(std::set<std::string>(log.songs.begin(), log.songs.begin() + 3).size(), 3u)
        << "the first cycle";
    // Later cycles hold the songs but the one just played, so no song ever follows itself.
    for (size_t i = 1; i < log.songs.size(); ++i) EXPECT_NE(log.songs[i], log.songs[i - 1]) << "song " << i;
    for (const char* song : {"music/A", "music/B", "music/C"})
        EXPECT_GE(std::count(log.songs.begin(), log.songs.end(), song), 3) << song;
    // Each song of one second gives way 0.2 s before its end (within a frame).
    for (float at : log.switchedAt) EXPECT_NEAR(at, 0.8f, 1.0f / 60);
}

TEST_F(SoundTest, APlaylistOfOneSongRepeatsItAndAnEmptyOneIsSilent) {
    Play("\"music/A\"");
    const SongLog log = PlayMusic(w, 3);
    // Starts fall at about 0, 0.8, 1.6 and 2.4 s; the next would come at 3.2 s, after the 3 s are
    // over.
    EXPECT_EQ(log.songs, (std::vector<std::string>{"music/A", "music/A", "music/A", "music/A"}));
    EXPECT_TRUE(Source("Sound/Music")->isPlaying());

    Play("");
    w.Frames(60);
    EXPECT_EQ(Source("Sound/Music")->clip(), nullptr);
    EXPECT_FALSE(Source("Sound/Music")->isPlaying());
}

TEST_F(SoundTest, ASongThatEndedDuringALongFrameIsFollowedByTheNext) {
    Play(R"("music/A", "music/B")");
    const auto* first = w.Find("Sound/Music")->GetComponent<game::GameMusicController>()->curentSong;
    // One step jumps over both the usual switch point at 0.8 s and the end at 1 s, so the player
    // must notice a song that has already stopped.
    w.driver->Step(1.5f);  // the level generator held the frame past the end of the song
    w.Frames(1);
    EXPECT_TRUE(Source("Sound/Music")->isPlaying());
    // With two songs in the list, a clip other than the first can only be the second.
    EXPECT_NE(Source("Sound/Music")->clip(), first);
}

TEST_F(SoundTest, AWindowPitchIsRestoredOnlyWhenTheWindowChangedIt) {
    Play(R"("music/A")", R"({"name": "Revive", "active": false,
        "components": [{"type": "MusicPitchController", "targetPitch": 0.7, "setOnStart": true}]},
      {"name": "Book", "components": [{"type": "MusicPitchController", "targetPitch": 1.3}]},
      {"name": "Options", "components": [{"type": "MusicPitchController", "useDefaultPitch": true,
          "targetPitch": 0.5}]})");
    engine::AudioSource* music = Source("Sound/Music");
    // Set to something other than 1.0, so that going back to the level's pitch can be told from a
    // reset to the default.
    music->SetPitch(1.1f);  // the level's pitch

    w.Find("Revive")->SetActive(true);
    // `setOnStart` acts when the component starts, which takes a frame after the window is
    // activated.
    w.Frames(1);
    EXPECT_FLOAT_EQ(music->pitch(), 0.7f);
    w.Find("Revive")->SetActive(false);
    EXPECT_FLOAT_EQ(music->pitch(), 1.1f) << "back to the level's pitch";

    // This window's target of 1.3 was never applied, so closing it has nothing to restore and must
    // leave the pitch alone.
    w.Find("Book")->SetActive(false);  // never changed the pitch
    EXPECT_FLOAT_EQ(music->pitch(), 1.1f);

    auto* options = w.Find("Options")->GetComponent<game::MusicPitchController>();
    options->ChangePitch();
    EXPECT_FLOAT_EQ(music->pitch(), 0.5f);
    // The pitch was 1.1 before ChangePitch(), yet it goes to 1.0: with `useDefaultPitch` the
    // earlier pitch is not what comes back.
    options->ResetPitch();
    EXPECT_FLOAT_EQ(music->pitch(), 1.0f) << "the default pitch";
}

TEST_F(SoundTest, ASoundComponentPlaysOnStartEnableAndDisableUnderItsClipName) {
    Play("", R"({"name": "Window", "components": [{"type": "PlaySound", "clip": "sounds/Click",
        "playOnStart": true, "playOnDisable": true}]},
      {"name": "Never", "active": false, "components": [{"type": "PlaySound", "clip": "sounds/Boom",
        "playOnDisable": true}]},
      {"name": "Popup", "active": false, "components": [{"type": "PlaySound", "clip": "sounds/Hit",
        "playOnEanble": true}]})");
    EXPECT_EQ(OneShotNames(), (std::vector<std::string>{"sounds/Click"}));
    // The component uses the clip's name as its cooldown id.
    EXPECT_TRUE(hub->IsInCoolDown("sounds/Click"));

    w.Find("Never")->SetActive(true);
    // No frame runs between the two calls, so the component never starts, and `playOnDisable`
    // stays silent.
    w.Find("Never")->SetActive(false);  // disabled before it ever started: silent
    w.Find("Popup")->SetActive(true);
    // Lets the cooldown from the window's start sound run out; otherwise the same clip on disable
    // would be dropped.
    w.RunFor(0.2);
    w.Find("Window")->SetActive(false);
    EXPECT_EQ(OneShotNames(), (std::vector<std::string>{"sounds/Click", "sounds/Hit", "sounds/Click"}));
}

TEST_F(SoundTest, TheMarkDownModeSoundsItsSwitchAndItsMarkers) {
    Play("", R"({"name": "Markdown", "components": [{"type": "PlaySound", "clip": "sounds/Click"},
        {"type": "MarkdownModeController", "markers": [{"hasFlag": false}, {"hasFlag": false}]}]})");
    auto* mode = w.Find("Markdown")->GetComponent<game::MarkdownModeController>();
    mode->OnModeClick();
    mode->OnMarkerClick();
    // The mode click plays the table's player_SwitchItem clip and the marker click the object's
    // own PlaySound clip. They have different ids, so neither blocks the other within the frame.
    EXPECT_EQ(OneShotNames(), (std::vector<std::string>{"sounds/Switch", "sounds/Click"}));
}

}  // namespace
}  // namespace presentation_tests
