// The numbers of the run in progress: the secret rooms found (by kind), the items gained, the achievements
// unlocked, the levels won, the play time and the revives used. The end-of-run screens, the reward and revive
// windows and the scores of timed runs read them. It turns the run's outcome into the profile's win streak
// and pays the rewards of every achievement unlocked during the run. Its numbers are kept in the run save
// ("StatisticsSaveData"), so a continued run goes on counting.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "game/foundation/runsave/GameLevelSaveDataUser.h"
#include "game/foundation/runsave/RunSaveRecords.h"

namespace game {

class IChallengeRegistry;
class ChallengeRunData;
class CompainLevelsData_SO;
class GameProgressionController;
class IAchievementsController;
class IRunAchievement;
class Item;
class MainGameLevelMapController;
class Player;
class Room;
class RoomType;

class StatisticsController : public GameLevelSaveDataUser<StatisticsSaveData> {
public:
    using StatisticsSaveData = game::StatisticsSaveData;
    // An item gained: its name and picture, kept when the item itself is gone (used up, swapped out).
    struct CollectedItem {
        std::string Name;
        engine::Sprite* Sprite = nullptr;
    };

    // The newest controller; cleared when that one is destroyed.
    static inline StatisticsController* Instance = nullptr;

    std::vector<CollectedItem> ItemsCollected;   // every item added to the inventory, repeats kept
    std::vector<const RoomType*> roomsUnlocked;  // the kind of every secret room found, in order
    int levelsCompleted = 0;
    int maxLevelCount = 0;  // the level steps of the run's campaign
    engine::Ref<game::GameProgressionController> GameProgressionController;
    engine::Ref<game::MainGameLevelMapController> MainGameLevelMapController;
    engine::AssetRef<IChallengeRegistry> ChallengeRunController;
    engine::Ref<game::Player> Player;
    double gameTimePlayed = 0;                            // seconds
    std::vector<engine::AssetRef<RoomType>> secretRooms;  // turns saved kind ids back into kinds
    int RevivesUsed = 0;
    bool isRunWin = false;
    std::vector<IRunAchievement*> achievementsUnlocked;

    void Read(engine::FieldReader& r) override;

    // A run starts (the challenge registry's start, or a scene's own run such as the tutorial's): the level
    // count is taken from the run's campaign.
    void OnRunStart(const ChallengeRunData* challenge) { OnChallengeStarted(challenge); }

    // The play time as hours:minutes:seconds, without padding (whole days dropped): 3725 s is "1:2:5".
    std::string GetTimePlayed() const { return FormatTimePlayed(gameTimePlayed); }
    static std::string FormatTimePlayed(double seconds);
    // The number of steps of the campaign that play a level.
    static int GetLevelCount(const CompainLevelsData_SO* campaign);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void LoadAwake(std::shared_ptr<StatisticsSaveData> data) override;
    std::shared_ptr<StatisticsSaveData> SaveDataRequest() override;
    std::string GetSaveName() const override { return "StatisticsSaveData"; }

private:
    void OnChallengeStarted(const ChallengeRunData* challenge);
    void OnRunOver(bool won);
    void OnAchievementUnlocked(IRunAchievement& achievement);
    void OnRoomUnlocked(const Room& room);
    void OnItemAdded(const Item* item);
};

}  // namespace game
