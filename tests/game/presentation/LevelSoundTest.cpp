// The shipped level scene's sounds, heard through the recording audio: music from the start, the board being
// drawn, the pickaxe digging and missing (with the hit), a wall breaking when a secret room is found (never
// for the rooms shown at set-up), a bomb's blast and an item gained.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/input/GameLevelInputManager.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/presentation/sound/GameMusicController.h"
#include "game/presentation/sound/GameSoundController.h"
#include "game/presentation/sound/SoundtrackController.h"
#include "game/run/campaign/LevelData.h"
#include "game/run/explosions/Explosion.h"
#include "game/run/explosions/ExplosionController.h"
#include "game/run/items/Item.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/progression/GameProgressionController.h"
#include "tests/game/board/BoardTestKit.h"

namespace {

using engine::AudioRecord;

// Runs the shipped level scene headlessly and checks which clips reach a recording audio output.
// The scene's own progression is switched off, so the test sets up, draws and digs through the hub
// and no level change adds sounds of its own. Records pile up until cleared, so a step clears
// them, acts, and then compares the one-shots in the order they were played. Music pitch is tested
// apart from the board, by handing level data straight to the soundtrack controller.
class LevelSound : public testing::Test {
protected:
    // The seed comes before the load to fix the layout, and the progression is switched off before
    // the first frame, so it gets no frame in which to start a level.
    void SetUp() override {
        ASSERT_TRUE(content.Load().empty()) << content.problems().ToString();
        board_tests::SeedLevelGen(2024);
        ASSERT_TRUE(world.LoadSceneNow("Level"));
        world.Find("Progression")->SetActive(false);  // the test starts its levels itself
        driver.Step();
    }
    void TearDown() override { world.Shutdown(); }
    // Returns the clip names since the last clear, in playing order. Music is recorded as Play,
    // not OneShot, so it does not disturb the exact lists compared below.
    std::vector<std::string> OneShots() const {
        std::vector<std::string> names;
        for (auto& r : present.recordedAudio->RecordsOf(AudioRecord::Kind::OneShot)) names.push_back(r.clip);
        return names;
    }

    // The world is built from the content, and the presentation and driver from the world, so the
    // order of declaration matters.
    engine::Content content{UG_CONTENT_DIR};
    engine::World world{content};
    engine::HeadlessPresentation present{world};
    engine::HeadlessDriver driver{world};
};

// The first covered cell next to the light whose room is (or is not) a secret room.
engine::Vec2Int Diggable(const game::MainGameLevelMapController& hub, bool secret) {
    const game::LevelMap& map = *hub.LevelMap;
    for (int x = 0; x < map.LevelX; ++x)
        for (int y = 0; y < map.LevelY; ++y) {
            const engine::Vec2Int c{x, y};
            const game::Room* room = map.GetRoom(c);
            const bool isSecret = room && room->IsSecret();
            // A cell without a room counts as not secret, but so does an ordinary room. The last
            // condition refuses the latter when secret is false, because digging there would not
            // be a miss. None is returned if nothing fits.
            if (!hub.GameMapRoomUnlockController->IsUnlocked(c) &&
                hub.GameMapRoomUnlockController->CanCheckToUnlock(c) && isSecret == secret &&
                (secret || !room))
                return c;
        }
    return engine::Vec2Int::None();
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    // Searching backwards from position 0 can match only at the very start, so the rest of the
    // string is not scanned.
    return s.rfind(prefix, 0) == 0;
}

TEST_F(LevelSound, MusicTheBoardBeingDrawnDiggingMissingFindingBlastsAndItems) {
    EXPECT_EQ(present.audio->sampleRate(), 48000);
    const auto songs = present.recordedAudio->RecordsOf(AudioRecord::Kind::Play);
    ASSERT_FALSE(songs.empty());
    EXPECT_TRUE(StartsWith(songs[0].clip, "sounds/Music")) << songs[0].clip;

    game::MainGameLevelMapController* hub = game::MainGameLevelMapController::Instance;
    ASSERT_TRUE(hub->SetUpLevel());
    hub->LevelMapRenderer->StartRenderMap(hub->LevelMap);
    driver.RunFor(2);
    // Nothing was cleared since the scene loaded, so the list also covers SetUpLevel; that is what
    // gives the zero count of breaking walls its meaning.
    const std::vector<std::string> drawn = OneShots();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "sounds/BoardDraw"), 1);
    EXPECT_EQ(
        std::count_if(drawn.begin(), drawn.end(), [](auto& n) { return StartsWith(n, "sounds/BreakWall"); }),
        0)
        << "set-up uncovers the ordinary rooms in silence";

    // Two taps on a cell dig it with the pickaxe, as a player would.
    auto dig = [&](engine::Vec2Int cell) {
        present.recordedAudio->ClearRecords();
        // Setting the position stands for the first tap, which selects; invoking OnActivate stands
        // for the second, which digs the selected cell.
        hub->GameLevelInputManager->SetCurentTilePosition(cell);
        hub->GameLevelInputManager->Listener->OnActivate.Invoke();
        driver.RunFor(0.2);
        return OneShots();
    };
    const engine::Vec2Int empty = Diggable(*hub, false);
    ASSERT_NE(empty, engine::Vec2Int::None());
    const std::vector<std::string> miss = dig(empty);
    // The size is asserted first because both entries are indexed next. The order counts too: the
    // dig is heard before the hit.
    ASSERT_EQ(miss.size(), 2u);
    EXPECT_TRUE(StartsWith(miss[0], "sounds/Dig")) << miss[0];
    EXPECT_EQ(miss[1], "sounds/PlayerHit");

    const engine::Vec2Int secret = Diggable(*hub, true);
    ASSERT_NE(secret, engine::Vec2Int::None());
    const std::vector<std::string> found = dig(secret);
    // Exactly one sound means that a find plays the breaking wall in place of the dig, and no hit.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(StartsWith(found[0], "sounds/BreakWall")) << found[0];

    // A bomb's blast, and an item gained.
    auto blast = std::make_shared<game::Explosion>();
    blast->ExplosionController = world.FindObjectOfType<game::ExplosionController>();
    // The cell is looked up again because the find has uncovered part of the board since. It has
    // no room, as the test wants the blast alone in the list.
    blast->position = Diggable(*hub, false);
    present.recordedAudio->ClearRecords();
    blast->Explode();
    driver.RunFor(0.5);
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"sounds/BombExplosion"}));

    present.recordedAudio->ClearRecords();
    game::PlayerItemsController& items = *game::Player::instance->itemsController;
    auto* bomb = world.Instantiate<game::Item>(*content.FindTemplate("items/Bomb"), &items.gameObject());
    items.AddItem(bomb, items.ExternalArgs());
    // No frame is run after AddItem, so the sound has to be played within the call itself.
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"sounds/ItemSwitch"}))
        << "switched to and gained: one sound";
}

TEST_F(LevelSound, EachLevelOfTheCampaignSetsItsMusicPitchAndOthersPlayAtOne) {
    auto* soundtrack = world.FindObjectOfType<game::SoundtrackController>();
    ASSERT_NE(soundtrack, nullptr);
    engine::AudioSource& music = *game::GameSoundController::Instance->curentMusicPlayer->audioSource;
    // Sends one progression step to the soundtrack and returns the pitch at once. A null level
    // stands for a step that has no level data.
    auto step = [&](const char* level) {
        game::GameProgressionController::ActionEventArgs args;
        args.LevelData = level ? content.assets().Get<game::LevelData>(level) : nullptr;
        soundtrack->OnNewAction(args);
        return music.pitch();
    };
    EXPECT_FLOAT_EQ(step("levels/Depths"), 0.9f);
    // Coming straight after 0.9, the 1.0 proves a reset and not just an untouched starting value;
    // Cellar after Labyrinth's 0.88 does the same for a level at normal pitch.
    EXPECT_FLOAT_EQ(step(nullptr), 1.0f) << "a step without a level";
    EXPECT_FLOAT_EQ(step("levels/Labyrinth"), 0.88f);
    EXPECT_FLOAT_EQ(step("levels/Cellar"), 1.0f);
}

}  // namespace
