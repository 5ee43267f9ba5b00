// The shipped level scene's sounds, heard through the recording audio: music from the start, the board being
// drawn, and a wall breaking when a secret room is found (never for the rooms shown at set-up).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "game/board/GameMapRoomUnlockController.h"
#include "game/board/LevelMap.h"
#include "game/board/MainGameLevelMapController.h"
#include "game/board/RoomType.h"
#include "game/run/GameProgressionController.h"
#include "tests/game/board/BoardTestKit.h"

namespace {

using engine::AudioRecord;

class LevelSound : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(content.Load().empty()) << content.problems().ToString();
        board_tests::SeedLevelGen(2024);
        ASSERT_TRUE(world.LoadSceneNow("Level"));
        world.Find("LevelLoop")->SetActive(false);  // the test starts its levels itself
        driver.Step();
    }
    void TearDown() override { world.Shutdown(); }
    std::vector<std::string> OneShots() const {
        std::vector<std::string> names;
        for (auto& r : present.recordedAudio->RecordsOf(AudioRecord::Kind::OneShot)) names.push_back(r.clip);
        return names;
    }

    engine::Content content{UG_CONTENT_DIR};
    engine::World world{content};
    engine::HeadlessPresentation present{world};
    engine::HeadlessDriver driver{world};
};

TEST_F(LevelSound, MusicPlaysTheBoardSoundsAsItIsDrawnAndAFoundSecretRoomBreaksAWall) {
    EXPECT_EQ(present.audio->sampleRate(), 48000);
    const auto songs = present.recordedAudio->RecordsOf(AudioRecord::Kind::Play);
    ASSERT_FALSE(songs.empty());
    EXPECT_EQ(songs[0].clip.rfind("sounds/Music", 0), 0u) << songs[0].clip;

    game::GameProgressionController::Instance->StartLevel();
    driver.RunFor(2);
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"sounds/BoardDraw"}))
        << "set-up uncovers rooms in silence";

    game::MainGameLevelMapController* hub = game::MainGameLevelMapController::Instance;
    auto secret = std::find_if(hub->LevelMap->rooms.begin(), hub->LevelMap->rooms.end(),
                               [](const auto& room) { return room->type && room->type->isSecretRoom; });
    ASSERT_NE(secret, hub->LevelMap->rooms.end());
    hub->GameMapRoomUnlockController->TryUnlockRoom(**secret);
    ASSERT_EQ(OneShots().size(), 2u);
    EXPECT_EQ(OneShots()[1].rfind("sounds/BreakWall", 0), 0u) << OneShots()[1];
}

}  // namespace
